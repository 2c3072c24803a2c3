// SpellAmount - calling letrado from C# through the Letrado NuGet package.
//
//   SpellAmount 1234.56                 mil doscientos treinta y cuatro 56 / 100
//   SpellAmount --currency MXN 1234.56  mil doscientos treinta y cuatro pesos 56/100 M.N.
//
// Spells each amount on the command line (or a cheque amount when there is
// none) and prints the texts in UTF-8, one a line: with Speller.Spell and
// two places, or with --currency CODE exactly, with Speller.SpellMoney. An
// argument that is not a number, and an amount the library has no text
// for, are reported on standard error with the cause, and the exit status
// is then 1.
using System;
using System.Globalization;
using System.IO;
using System.Text;
using Letrado;

// UTF-8 without a byte-order mark on the raw standard output: setting
// Console.OutputEncoding throws when there is no console (a pipe, a service).
var stdout = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
string? currency = null;
if (args.Length >= 2 && args[0] == "--currency")
{
    currency = args[1];
    args = args[2..];
}
if (args.Length == 0)
    args = new[] { "123456.78" };

int status = 0;
foreach (string arg in args)
{
    try
    {
        if (currency != null)
        {
            // The decimal text exactly, rounded in decimal to the currency's places.
            stdout.WriteLine(Speller.SpellMoney(arg, currency));
        }
        else if (double.TryParse(arg, NumberStyles.Float, CultureInfo.InvariantCulture, out double amount))
        {
            stdout.WriteLine(Speller.Spell(amount, 2));
        }
        else
        {
            Console.Error.WriteLine("not an amount: " + arg);
            status = 1;
        }
    }
    catch (LetradoException e)
    {
        Console.Error.WriteLine($"letrado gave no text for {arg}: {e.Cause}");
        status = 1;
    }
}
stdout.Flush();
return status;
