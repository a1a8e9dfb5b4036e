#pragma once

#include "LogoutRequest.h"

class QSessionManager;

// A logout told through QGuiApplication::commitDataRequest. Leave to ask, once
// granted, is given back when the request is done with.
class QtLogoutRequest : public LogoutRequest
{
public:
    explicit QtLogoutRequest(QSessionManager &manager) : manager_(manager) {}
    ~QtLogoutRequest() override;
    QtLogoutRequest(const QtLogoutRequest &) = delete;
    QtLogoutRequest &operator=(const QtLogoutRequest &) = delete;

    bool allowsQuestions() override;
    void refuse() override;

private:
    QSessionManager &manager_;
    bool granted_ = false;
};
