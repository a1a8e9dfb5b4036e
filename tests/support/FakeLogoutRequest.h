#pragma once

#include "platform/LogoutRequest.h"

// A logout as a test sets it up: whether questions are allowed, and whether the
// program stopped it.
class FakeLogoutRequest : public LogoutRequest
{
public:
    explicit FakeLogoutRequest(bool questionsAllowed = true) : questionsAllowed(questionsAllowed) {}
    bool allowsQuestions() override { return questionsAllowed; }
    void refuse() override { refused = true; }

    bool questionsAllowed;
    bool refused = false;
};
