/*
 * standard_output.h - the command's standard output as a Sink.
 *
 * StandardOutputSink(encoding)
 *   Gives a Sink (output_writer.h) that writes to standard output, the
 *   bytes being text in `encoding`:
 *     - on POSIX systems, write(2) on descriptor 1, the bytes unchanged;
 *       EPIPE is ReaderGone (the command ignores SIGPIPE, so that a broken
 *       pipe ends it the same way whatever signal disposition it inherited);
 *     - on Windows, WriteFile on the standard output handle, the bytes
 *       unchanged; ERROR_NO_DATA, ERROR_BROKEN_PIPE and
 *       ERROR_PIPE_NOT_CONNECTED (what Wine gives) are ReaderGone. When
 *       the handle is a console, the text goes through windows_console.h
 *       instead, so that accents show whatever the console's code page.
 *   Any other error is Failed, with the system's message for it.
 *
 * IgnoreBrokenPipeSignal()
 *   On POSIX systems sets SIGPIPE to be ignored, so that writing to a pipe
 *   whose reader has gone fails with EPIPE instead of killing the command.
 *   Does nothing on Windows, which has no such signal.
 */
#ifndef LETRADO_CLI_STANDARD_OUTPUT_H
#define LETRADO_CLI_STANDARD_OUTPUT_H

#include "cp1252.h"
#include "output_writer.h"

namespace letrado_cli {

Sink StandardOutputSink(OutputEncoding encoding);
void IgnoreBrokenPipeSignal();

}  // namespace letrado_cli

#endif
