/* All that a host needs to embed Velm_Terminal.dll, from C or C++.
 *
 * Load the library with LoadLibrary and look its three exports up by name. Texts are in the ANSI
 * code page (GBK). Call everything on the thread that owns the parent window, except where noted.
 * The library may be unloaded once its window is gone and no call into it is still running. */
#ifndef VELM_TERMINAL_H
#define VELM_TERMINAL_H

#include <windows.h>

/* NOLINTBEGIN(modernize-use-using): the header is also C. */

enum {
    /* The only event: a terminal window is ready. */
    VELM_EVENT_WINDOW_CREATED = 11,
    /* The bytes that the longest connection string needs, with its NUL. */
    VELM_CONNECTION_STRING_SIZE = 796
};

/* Results of the functions in TerminalLibInterface. */
enum { VELM_DONE = 0, VELM_NOT_DONE = 1 };

/* Announces the terminal window. Valid only during the call of the sink. The numbers are fixed
 * values in the host's own format. */
typedef struct HostEventRecord {
    int Kind; /* 3 */
    int Reserved1;
    const char* Title; /* Lives as long as the library. */
    int Code1;         /* 2786 */
    HWND Window;       /* The host sizes this window. Null if it could not be created. */
    int Code2;         /* 211 */
    int Code3;         /* 1 */
    int Reserved2;
    int Reserved3;
} HostEventRecord;

/* Owned by the host, and kept alive for as long as it creates terminal windows. */
typedef struct HostEventSink {
    int(__cdecl* OnEvent)(int event, HostEventRecord* record); /* The result is ignored. */
} HostEventSink;

typedef struct ExtraEventsInterface {
    int(__cdecl* ExtraEventsSlot0)(void); /* Both give 1. */
    int(__cdecl* ExtraEventsSlot1)(void);
    /* Creates the terminal as a child of `parent` and announces it to the sink. There is one
     * terminal: while it exists, it moves to `parent` and is announced again. It ends when the host
     * destroys it or its parent. */
    void(__cdecl* CreateTerminalWindow)(HWND parent);
} ExtraEventsInterface;

/* Each gives VELM_NOT_DONE while there is no terminal window. */
typedef struct TerminalLibInterface {
    /* "c" and the serial parameters, such as "c3 115200 8 0 0 2", connects; "t..." does nothing;
     * anything else, or null, opens the connection dialog. A failure is shown to the user only. */
    int(__cdecl* LibCommand)(const char* command);
    /* Types the line and a line feed, which takes a millisecond for each byte and 100 more. Not
     * done without a connection, or when a write failed. May be called on any thread. */
    int(__cdecl* LibSendLine)(const char* line);
    /* Dispatches the calling thread's waiting messages, then stores what the device has printed
     * below the last line sent: rows joined by CR LF, and a NUL. What does not fit comes first in
     * the next call; after that the same text is given again. Not done without a connection. May
     * be called on any thread. */
    int(__cdecl* LibReadOutput)(char* buffer, int size);
} TerminalLibInterface;

/* Export 1, "ConfigConnect": lets the user edit the connection string in `buffer`, which holds
 * VELM_CONNECTION_STRING_SIZE bytes. Cancel leaves it as it is. */
typedef void(__cdecl* ConfigConnectFunction)(char* buffer);

/* Export 2, "ExtraEvents_GetInterface": stores the sink. The table lives as long as the library. */
typedef const ExtraEventsInterface*(__cdecl* ExtraEventsGetInterfaceFunction)(HostEventSink* sink);

/* Export 3, "GetVelmTerminalLibInterface": fills `table` and gives it back. */
typedef TerminalLibInterface*(__cdecl* GetVelmTerminalLibInterfaceFunction)(
    TerminalLibInterface* table);

/* NOLINTEND(modernize-use-using) */

#endif
