#pragma once

#include <QString>

class AppServices;
class Appearance;
class QWidget;

// The questions and writes of the program's three ways out: the month's question of an
// orderly end ("73", File > Exit, the close button, a logout), the main window's orderly
// end, and the failure path. Each way writes its settings to the file at once, in one
// write. Each question says whether the program is to end; ending it is the main window's.
class ProgramEnd
{
public:
    ProgramEnd(AppServices &services, Appearance &appearance);

    // "SAVE SESSION": Yes adds this net to the month's figures. True for Yes and No.
    bool askSaveSession(QWidget *parent, int checkins, int traffic = 0);
    // Whether the last answer to the month's question added the net to the month.
    bool netCounted() const { return netCounted_; }
    // The orderly end's writes: Caps Lock off, the appearance, then the first-run marker.
    void unload();
    // Reports the failure, then asks the same question under the program's title; Yes
    // adds the net and keeps the "Screen" and "Form" styles. True for Yes and No.
    bool handleFailure(QWidget *parent, const QString &description, int checkins, int traffic = 0);

    static QString saveQuestion()
    {
        return QStringLiteral("Do you want to save this Session's data to the monthly report?");
    }

private:
    enum class Answer { Cancel, Yes, No };
    Answer ask(QWidget *parent, const QString &title);

    AppServices &services_;
    Appearance &appearance_;
    bool netCounted_ = false;
};
