/*
 * command.h - the command as a whole: the command line read by the option
 * table (options.h), the form it asks for chosen, and the request spelled
 * from the arguments or from standard input line by line.
 *
 * RunCommand(argc, argv)
 *   Does what the arguments (in UTF-8 on every system) ask and gives the
 *   exit status (exit_status.h): the help or version; one request from the
 *   operands (an amount in the core or the money form, a number, an
 *   ordinal or a date, words to read back or check), its answer on
 *   standard output, or an empty answer and a message; or, with no
 *   operand, every line of standard input. Which options go with which
 *   call, and which exclude each other, the library says (OptionsCause,
 *   libraries.h). A usage
 *   error is one message ending in "try \"letrado --help\"", and nothing on
 *   standard output. The one place an exception ends the command: memory
 *   that ran out outside the batch's lines (which answer such a line and go
 *   on) is "letrado: out of memory" and status 1.
 */
#ifndef LETRADO_CLI_COMMAND_H
#define LETRADO_CLI_COMMAND_H

namespace letrado_cli {

int RunCommand(int argc, char** argv);

}  // namespace letrado_cli

#endif
