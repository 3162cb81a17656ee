// The Time Card dialog: one month at a time in the day list (a row per day, eight columns), an
// editing panel under it for the selected day, and the buttons that save the month, discard the
// changes or close the dialog.
//
// The month record m_data is the month; the day list is a view drawn from it (day_list.h). The
// panel follows the list's selection, however it moves; 反映 and the time buttons act on the day
// the panel shows, which is kept, since the selection can go (Ctrl+Space) while the panel still
// names its day. 反映 changes the record first and then draws the day's row again. 保存 and 更新取消
// are enabled exactly while m_modified is true. The month's figures (the colours of the day list
// and the line of totals under it) are worked out from the record again after 読込, 反映 and
// 更新取消.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "storage/profile_store.h"
#include "platform/date_time.h"
#include "platform/local_time.h"
#include "timecard/day_texts.h"
#include "timecard/month_label.h"
#include "timecard/month_sheet.h"
#include "timecard/time_card_data.h"
#include "ui/control_event.h"
#include "ui/controls.h"
#include "ui/day_list_style.h"
#include "ui/message_box.h"
#include "ui/month_totals.h"

class CTimeCardDlg {
public:
    struct Controls {
        IComboBox& cmbMonth;
        IListView& listDays;
        IControl& editDate;
        IDateTimePicker& dtpClockIn;
        IDateTimePicker& dtpClockOut;
        IControl& editRemarks;
        IButton& btnSave;
        IButton& btnCancelUpdates;
        IButton& btnClose;
        IButton& btnLoad;
        IButton& btnApply;
        IButton& btnSetClockInDefault;
        IButton& btnSetClockInStartup;
        IButton& btnSetClockInStart;
        IButton& btnSetClockOutDefault;
        IButton& btnSetClockOutStop;
        IButton& btnSetClockOutEnd;
        IControl& staticTotals;
    };

    CTimeCardDlg(CProfileStore& profile, IMessageBox& messages, const IClock& clock);
    void Attach(IDialogWindow& window, const Controls& controls);

    bool OnInitDialog();
    // A control's event, routed to its handler below; false when no handler takes it.
    bool OnControlEvent(int id, ControlEvent event);

    void OnLoad();
    // A click on the day list, or a row newly selected there by any means.
    void OnClickDayList();
    void OnClockInChange();
    void OnClockOutChange();
    void OnTimeChange();
    void OnChangeRemarks();
    // The Enter key, before the standard dialog processing sees it.
    void OnEnterKey();

    void OnSetClockInDefault();
    void OnSetClockInStartup();
    void OnSetClockInStart();
    void OnSetClockOutDefault();
    void OnSetClockOutStop();
    void OnSetClockOutEnd();
    void OnApply();

    // 保存 and the close routine take a panel edit that 反映 has not applied yet as a change of
    // the month: applied first, it is saved, or asked about, with the others.
    void OnSave();
    void OnCancelUpdates();
    // 閉じる, Esc and the close box.
    void OnCancel();
    // The session ends and nobody can be asked: the changes 反映 applied are saved, the month's
    // previous file kept as a numbered backup beside it. True when nothing is left unsaved.
    bool SaveAtSessionEnd();

    // How the day list draws a cell of the month shown.
    CellStyle GetCellStyle(int row, int column) const { return GetDayCellStyle(m_sheet, row, column); }
    // The line of totals of the month shown, in parts; their text is the totals control's.
    const std::vector<TotalsPart>& GetTotals() const { return m_totals; }

    const CTimeCardData& GetData() const { return m_data; }
    bool IsModified() const { return m_modified; }

private:
    // No months while the INI cannot be read: the record folder is unknown then.
    void FillMonthCombo();
    // The record folder; nothing, and the user told so, while the INI cannot be read.
    std::optional<std::string> ReadRecordFolder();
    void ResetDayPanel();
    void RefreshDayPanel(bool enableApply);
    void ComputeSelectedDate(int row);
    // Whether m_selectedDate lies before today: only such a day takes its times from the panel.
    bool IsSelectedDayOver() const;
    // The two pickers and the six time buttons.
    void EnableTimeControls(bool enable);
    // Reads the month chosen in the combo into m_data and draws it; writes nothing. False when
    // the month's file did not read whole and the user chose not to go on, or the INI cannot be
    // read.
    bool LoadMonth();
    // The texts of the day in the panel; all empty while the panel shows no day.
    DayTexts GetPanelDay() const;
    void DrawDay(int day);
    void SetPickerFromText(IDateTimePicker& picker, const std::string& text);
    // The stored time text, or the picker's time when the user set that picker.
    std::string TakeTime(const std::string& stored, const IDateTimePicker& picker, bool bSetByUser) const;
    // Runs 反映 when the panel holds an edit not yet applied (反映 enabled).
    void ApplyPendingEdit();
    void SetModified(bool modified);
    void SelectLoadedMonth();
    // Works out the figures of the month shown, or none while no month is shown.
    void UpdateMonthSheet();

    CProfileStore& m_profile;
    IMessageBox& m_messages;
    const IClock& m_clock;
    IDialogWindow* m_pWindow = nullptr;
    IComboBox* m_pCmbMonth = nullptr;
    IListView* m_pListDays = nullptr;
    IControl* m_pEditDate = nullptr;
    IDateTimePicker* m_pDtpClockIn = nullptr;
    IDateTimePicker* m_pDtpClockOut = nullptr;
    IControl* m_pEditRemarks = nullptr;
    IButton* m_pBtnSave = nullptr;
    IButton* m_pBtnCancelUpdates = nullptr;
    IButton* m_pBtnClose = nullptr;
    IButton* m_pBtnLoad = nullptr;
    IButton* m_pBtnApply = nullptr;
    IControl* m_pStaticTotals = nullptr;
    std::array<IControl*, 8> m_timeControls = {};

    CTimeCardData m_data;
    bool m_modified = false;
    // The combo item of the month loaded last; -1 until a month is loaded.
    int m_monthIndex = -1;
    // The month drawn in the day list; none while the list is empty.
    std::optional<YearMonth> m_shownMonth;
    COleDateTime m_selectedDate;
    // The day slot of the day in the panel; -1 while the panel is empty.
    int m_nPanelRow = -1;
    // Whether the user changed a picker, or pressed one of its buttons, since the day came into
    // the panel or was applied: 反映 writes no other time, as a picker cannot show every stored
    // text (24:00, an empty time).
    bool m_bClockInSet = false;
    bool m_bClockOutSet = false;
    MonthSheet m_sheet;
    std::vector<TotalsPart> m_totals;
};
