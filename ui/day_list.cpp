/*
 * Builds the day list's eight columns from a fixed layout table scaled to the display's DPI, and
 * writes a day's texts into its row one cell at a time. SetupDayList has to run before any row is
 * drawn, because DrawDayRow addresses cells by column index.
 */
#include "ui/day_list.h"

namespace {

struct ColumnLayout {
    const char* heading;
    IListView::Align align;
    int width;  // pixels at 96 DPI
};

// The remarks width of 0 is never used; SetupDayList computes that column's width from the list's
// width.
const ColumnLayout kColumns[DAY_LIST_COLUMNS] = {
    {"日付", IListView::Align::Left, 80},     {"出勤時刻", IListView::Align::Center, 65},
    {"退勤時刻", IListView::Align::Center, 65}, {"起動", IListView::Align::Center, 40},
    {"開始", IListView::Align::Center, 40},     {"停止", IListView::Align::Center, 40},
    {"終了", IListView::Align::Center, 40},     {"備考", IListView::Align::Left, 0},
};

// The remarks column takes the list's width less this (the other seven columns and the border).
constexpr int kWidthBesideRemarks = 374;

}  // namespace

void SetupDayList(IListView& list)
{
    for (int column = 0; column < DAY_LIST_COLUMNS; ++column) {
        const ColumnLayout& layout = kColumns[column];
        // The reserve is 374: 80 + 2×65 + 4×40 = 370, plus 4 for the border. A list 600 px wide
        // gives remarks 226 at 96 DPI, but 600 − 561 = 39 at 144 DPI.
        const int width = column == COLUMN_REMARKS ? list.GetOuterWidth() - list.ScaleForDpi(kWidthBesideRemarks)
                                                   : list.ScaleForDpi(layout.width);
        list.InsertColumn(column, layout.heading, layout.align, width);
    }
    // The style is applied after the columns exist, and it disables their header.
    list.SetReportStyle();
}

// The row must already exist, since only SetItemText is called. Every cell is set, so a redraw
// overwrites each text of the earlier drawing.
void DrawDayRow(IListView& list, int row, const DayTexts& texts)
{
    list.SetItemText(row, COLUMN_DATE, texts.date);
    list.SetItemText(row, COLUMN_CLOCK_IN, texts.clockIn);
    list.SetItemText(row, COLUMN_CLOCK_OUT, texts.clockOut);
    list.SetItemText(row, COLUMN_STARTUP, texts.startup);
    list.SetItemText(row, COLUMN_START, texts.start);
    list.SetItemText(row, COLUMN_STOP, texts.stop);
    list.SetItemText(row, COLUMN_END, texts.end);
    list.SetItemText(row, COLUMN_REMARKS, texts.remarks);
}
