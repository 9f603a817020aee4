// Resource and command identifiers, shared by both programs' resource scripts and code.
#pragma once

#define IDS_TITLE 103
#define IDS_CLASS 109
#define IDI_APP 107
#define IDR_TRAYMENU 109
#define IDD_CONFIG 129

// Texts of the command line and of the presenter's own settings file.
#define IDS_USAGE 150
#define IDS_SAVED_FOR_PRESENTER 151

#define CMD_EXIT 105
#define CMD_CONFIGURATION 32771

#define IDC_WIN 1002
#define IDC_SHIFT 1003
#define IDC_CTRL 1004
#define IDC_ALT 1005
#define IDC_KEY 1007
