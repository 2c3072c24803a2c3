/*
 * standard_streams.h - the command's three standard streams, the one place
 * that knows how each system reads and writes them: binary mode, the wait
 * on a non-blocking pipe, a reader that has gone away, and a Windows
 * console.
 *
 * PrepareStandardStreams()
 *   Call first. On Windows puts standard input, output and error in binary
 *   mode, so that "\n" stays "\n" and no byte is translated; on POSIX
 *   systems sets SIGPIPE to be ignored, so that writing to a pipe whose
 *   reader has gone fails with EPIPE instead of killing the command, the
 *   same whatever signal disposition it inherited.
 *
 * ReadStandardInput(buffer, size, readErrno)
 *   Reads up to `size` bytes of standard input into `buffer` and gives how
 *   many, 0 at its end, or -1 with errno's value in *readErrno. An
 *   interrupted read is retried; on POSIX systems EAGAIN (a non-blocking
 *   pipe with nothing in it yet, as event-loop hosts hand out) waits in
 *   poll(2) for the writer, and the read goes on. Windows anonymous pipes
 *   have no non-blocking mode, so there a read blocks and never fails for
 *   want of data.
 *
 * StandardOutputSink(encoding)
 *   Gives a Sink (output.h) that writes to standard output, the bytes being
 *   text in `encoding`:
 *     - on POSIX systems, write(2) on descriptor 1, the bytes unchanged;
 *       EPIPE is ReaderGone; EAGAIN (a non-blocking pipe that is full)
 *       waits in poll(2) until the reader makes room, and the write goes on;
 *     - on Windows, WriteFile on the standard output handle, the bytes
 *       unchanged; ERROR_NO_DATA, ERROR_BROKEN_PIPE and
 *       ERROR_PIPE_NOT_CONNECTED (what Wine gives) are ReaderGone. When
 *       the handle is a console, the text goes through WriteConsoleText
 *       (below) instead, so that accents show whatever the console's code
 *       page.
 *   Any other error is Failed, with the system's message for it.
 *
 * A Windows console (inside standard_streams.cc, on Windows only).
 *
 * A console shows the bytes a program writes through its output code page
 * (often 437 or 850), so "veintitr\xC3\xA9s" in UTF-8, or "\xE9" in
 * Windows-1252, comes out as other letters. Text handed to WriteConsoleW as
 * UTF-16 shows as written. Redirected output is not a console and keeps its
 * bytes unchanged; only a console goes through here.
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
#ifndef LETRADO_CLI_STANDARD_STREAMS_H
#define LETRADO_CLI_STANDARD_STREAMS_H

#include <cstddef>

#include "output.h"

namespace letrado_cli {

void PrepareStandardStreams();
long ReadStandardInput(char* buffer, std::size_t size, int* readErrno);
Sink StandardOutputSink(OutputEncoding encoding);

}  // namespace letrado_cli

#endif
