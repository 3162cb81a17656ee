// Resource ids of Tarvelo.exe, shared by the resource script and the code.
#pragma once

// Controls that no code addresses.
#define IDC_STATIC (-1)

// The standard buttons, as the system numbers them, for the code that is built without windows.h.
// The same definitions as the system's headers, so that both can be included.
#define IDOK 1
#define IDCANCEL 2

// Dialogs
#define IDD_ABOUTBOX 100

// The Settings dialog and its controls
#define IDD_SETTING 103
#define IDC_SETTING_SPIN_INTERVAL 1016
#define IDC_SETTING_EDIT_INTERVAL 1017
#define IDC_SETTING_CLOCK_IN 1018
#define IDC_SETTING_CLOCK_OUT 1019
#define IDC_SETTING_SHOW_THIS_MONTH 1021
#define IDC_SETTING_EDIT_BREAK 1022
#define IDC_SETTING_SPIN_BREAK 1023

// The Time Card dialog and its controls
#define IDD_TIMECARD 132
#define IDC_LIST_DAYS 1001
#define IDC_COMBO_MONTH 1004
#define IDC_BUTTON_LOAD 1006
#define IDC_EDIT_DATE 1007
#define IDC_CLOCK_IN 1008
#define IDC_CLOCK_OUT 1009
#define IDC_SET_CLOCK_IN_START 1010
#define IDC_SET_CLOCK_IN_STARTUP 1011
#define IDC_SET_CLOCK_OUT_STOP 1012
#define IDC_SET_CLOCK_OUT_END 1013
#define IDC_BUTTON_CANCEL_UPDATES 1014
#define IDC_EDIT_REMARKS 1015
#define IDC_BUTTON_APPLY 1016
#define IDC_SET_CLOCK_IN_DEFAULT 1017
#define IDC_SET_CLOCK_OUT_DEFAULT 1018
#define IDC_BUTTON_SAVE 1019
#define IDC_BUTTON_CLOSE 1020
#define IDC_STATIC_TOTALS 1024

// Menus
#define IDR_MENU_TRAY 130

// Icons: the notification-area icon and the window and About box icon, each with the sizes that
// 100 to 300 % scaling asks for (16 to 48 pixels), and the notification-area icon while samples
// cannot be written.
#define IDI_TRAY 135
#define IDI_MAIN 136
#define IDI_TRAY_ERROR 137

// Commands of the tray menu
#define ID_MENU_EXIT 32775
#define ID_MENU_TIMECARD 32778
#define ID_MENU_SETTINGS 32779
#define ID_MENU_ABOUT 32784
#define ID_MENU_STARTUP 32785
