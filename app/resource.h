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

// The texts the code formats or shows, 120-149 (150-169 are the command line's). Every
// language in app/lang/ holds each of them; the formats keep their %s in the same order.
#define IDS_TIP_READY 120
#define IDS_TIP_UNAVAILABLE 121
#define IDS_BALLOON_READY 122
#define IDS_BALLOON_UNAVAILABLE 123
#define IDS_BALLOON_UNSAVED 124
#define IDS_BASIC_UNAVAILABLE 125
#define IDS_NOT_ANSWERING 126
#define IDS_NOT_HIDDEN 127
#define IDS_NOT_KEPT 128
#define IDS_KEY_ALONE 129
