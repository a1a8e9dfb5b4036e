/*
 * Once the session manager allows interaction, granted_ stays set, later asks skip the manager,
 * and the destructor releases it.
 */
#include "QtLogoutRequest.h"

#include <QSessionManager>

QtLogoutRequest::~QtLogoutRequest()
{
    if (granted_)
        manager_.release();
}

bool QtLogoutRequest::allowsQuestions()
{
    granted_ = granted_ || manager_.allowsInteraction();
    return granted_;
}

void QtLogoutRequest::refuse()
{
    manager_.cancel();
}
