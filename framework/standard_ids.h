// The commands, windows and resources that the framework knows by number. Resource scripts
// include this too.
#pragma once

#define AFX_IDS_APP_TITLE 57344

#define ID_SEPARATOR 0
#define ID_FILE_NEW 57600
#define ID_FILE_OPEN 57601
#define ID_FILE_PRINT_SETUP 57606
#define ID_FILE_PRINT 57607
#define ID_FILE_PRINT_DIRECT 57608
#define ID_FILE_PRINT_PREVIEW 57609
#define ID_APP_ABOUT 57664

#define AFX_IDW_TOOLBAR 0xE800
#define AFX_IDW_PANE_FIRST 0xE900

// The type of a toolbar resource.
#define AFX_RT_TOOLBAR 241
