// The Settings dialog: the recording interval, the default clock-in and clock-out times, the
// break, and whether the time card loads this month when it opens. It writes all five settings
// at once, and only when the user changed something and pressed 設定完了; its result tells the
// opener whether it wrote (1) or not (0).
#pragma once

#include <optional>

#include "storage/profile_store.h"
#include "ui/control_event.h"
#include "ui/controls.h"
#include "ui/message_box.h"

class CSettingDlg {
public:
    static constexpr int kIntervalMin = 1;
    static constexpr int kIntervalMax = 30;
    static constexpr int kBreakMin = 0;

    CSettingDlg(CProfileStore& profile, IMessageBox& messages);

    // Binds the dialog's controls, as the window layer creates them.
    void Attach(IDialogWindow& window, IControl& editInterval, ISpinButton& spinInterval,
                IDateTimePicker& dtpClockIn, IDateTimePicker& dtpClockOut, IControl& editBreak, ISpinButton& spinBreak,
                IButton& chkShowThisMonth);

    bool OnInitDialog();
    // A control's event, routed to its handler below; false when no handler takes it.
    bool OnControlEvent(int id, ControlEvent event);
    // Any change of the interval edit, the break edit or the check box.
    void OnChange();
    // A change of either picker.
    void OnTimeChange();
    // 設定完了 (command 1, also Enter).
    void OnSaveSettings();
    // キャンセル (command 2, also Esc and the close box).
    void OnCancelSettings();

private:
    // The spinner's position when its edit holds a number within its range; otherwise the message
    // saying so, the focus on the edit, and nothing.
    std::optional<int> TakeSpinnerValue(const ISpinButton& spin, IControl& edit, const char* refusal);

    CProfileStore& m_profile;
    IMessageBox& m_messages;
    IDialogWindow* m_pWindow = nullptr;
    IControl* m_pEditInterval = nullptr;
    ISpinButton* m_pSpinInterval = nullptr;
    IDateTimePicker* m_pDtpClockIn = nullptr;
    IDateTimePicker* m_pDtpClockOut = nullptr;
    IControl* m_pEditBreak = nullptr;
    ISpinButton* m_pSpinBreak = nullptr;
    IButton* m_pChkShowThisMonth = nullptr;
    bool m_bChanged = false;
};
