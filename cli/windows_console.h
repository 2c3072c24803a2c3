/*
 * windows_console.h - text on a Windows console, accents included, whatever
 * its code page.
 *
 * A console shows the bytes a program writes through its output code page
 * (often 437 or 850), so "veintitr\xC3\xA9s" in UTF-8, or "\xE9" in
 * Windows-1252, comes out as other letters. Text handed to WriteConsoleW as
 * UTF-16 shows as written. Redirected output is not a console and keeps its
 * bytes unchanged (standard_output.h); only a console goes through here.
 *
 * IsConsole(handle)
 *   Whether the handle is a console (GetConsoleMode accepts it).
 *
 * WriteConsoleText(console, bytes, size, codePage)
 *   Converts the bytes from codePage (CP_UTF8 or 1252) to UTF-16 with
 *   MultiByteToWideChar and writes them with WriteConsoleW, in pieces of at
 *   most 8 KiB characters. The bytes must be whole characters. Gives false
 *   when a call fails (GetLastError tells why).
 *     WriteConsoleText(out, "mill\xF3n\n", 7, 1252) shows "millón".
 */
#ifndef LETRADO_CLI_WINDOWS_CONSOLE_H
#define LETRADO_CLI_WINDOWS_CONSOLE_H

#ifdef _WIN32
#include <windows.h>

#include <cstddef>

namespace letrado_cli {

bool IsConsole(HANDLE handle);
bool WriteConsoleText(HANDLE console, const char* bytes, std::size_t size, unsigned codePage);

}  // namespace letrado_cli

#endif
#endif
