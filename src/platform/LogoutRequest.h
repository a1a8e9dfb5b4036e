#pragma once

// The desktop's word that the user is logging out: before it goes on, the program may
// ask the operator, when the desktop allows questions, and may stop the logout. Tests
// answer through a stand-in.
class LogoutRequest
{
public:
    virtual ~LogoutRequest() = default;
    // Whether questions may be shown now; it may wait until the desktop lets this
    // program ask.
    virtual bool allowsQuestions() = 0;
    // The operator went back to the net: the logout stops.
    virtual void refuse() = 0;
};
