// The Time Card dialog's day list: a view of the month record, one row per day slot, eight
// columns. Rows are drawn from the record (FormatDayTexts) and never read back: a change goes into
// the record first, then its row is drawn again.
#pragma once

#include "timecard/day_texts.h"
#include "ui/controls.h"

// The columns, in order.
enum DayListColumn {
    COLUMN_DATE,       // 日付: "07月01日(火)"
    COLUMN_CLOCK_IN,   // 出勤時刻
    COLUMN_CLOCK_OUT,  // 退勤時刻
    COLUMN_STARTUP,    // 起動: the activity log's, like the next three
    COLUMN_START,      // 開始
    COLUMN_STOP,       // 停止
    COLUMN_END,        // 終了
    COLUMN_REMARKS,    // 備考
    DAY_LIST_COLUMNS
};

// The columns with their headings and widths; 備考 takes what the list's width leaves.
void SetupDayList(IListView& list);

// Sets the eight cells of the row to the day's texts.
void DrawDayRow(IListView& list, int row, const DayTexts& texts);
