// Keeping the notification-area icon in place while the shell starts or restarts. At sign-in the
// shell may time out or refuse the icon for a while, and "TaskbarCreated" is broadcast in more
// cases than a restart of the shell (any program may send it), so the icon may still exist when
// it arrives. Kept apart from the shell calls so the rule can be tested anywhere.
#pragma once

// What keeping the icon needs from the shell.
class ITrayIconShell {
public:
    virtual ~ITrayIconShell() = default;
    // Adds the icon (NIM_ADD); true when the shell accepted it. Fails when it exists already.
    virtual bool AddIcon() = 0;
    // Gives the icon its image and tip again (NIM_MODIFY); true only when the icon exists.
    virtual bool ModifyIcon() = 0;
    // Removes the icon (NIM_DELETE).
    virtual void DeleteIcon() = 0;
};

// What the window does after a try: nothing more, try again after RetryDelayMilliseconds, or
// (at start-up only) tell the user and end.
enum class TrayIconStep { Shown, RetryLater, GiveUp };

class CTrayIconKeeper {
public:
    explicit CTrayIconKeeper(ITrayIconShell& shell) : m_shell(shell) {}

    // At start-up. A refused icon is retried once a second for about a minute before giving up.
    TrayIconStep Start();
    // On "TaskbarCreated": puts the icon back whether or not the shell still has it. Never gives
    // up: a refusal is retried later without a word.
    TrayIconStep OnShellRestarted();
    // When the delay asked for has passed.
    TrayIconStep OnRetry();
    // The wait before the next try: a second at first, then a minute once the shell has refused
    // for about a minute, so that a shell that never takes the icon costs one try a minute.
    unsigned RetryDelayMilliseconds() const;

private:
    // Add; where the shell says the icon exists (the add fails, a modify works), that is enough;
    // else delete whatever half-state the shell keeps and add again. A time-out may also hide an
    // add that worked, which the modify finds.
    bool PutIcon();
    TrayIconStep Try();

    ITrayIconShell& m_shell;
    bool m_bStarting = false;
    unsigned m_nFailures = 0;
};
