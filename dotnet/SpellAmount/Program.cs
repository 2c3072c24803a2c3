// SpellAmount - calling letrado from C# through the Letrado NuGet package.
//
//   SpellAmount 1234.56                 mil doscientos treinta y cuatro 56 / 100
//   SpellAmount --currency MXN 1234.56  mil doscientos treinta y cuatro pesos 56/100 M.N.
//   SpellAmount --currency PEN --upper --form sunat 118.50
//                                       CIENTO DIECIOCHO CON 50/100 SOLES
//   SpellAmount --currency MXN --upper --width 40 --first-width 30 --lines 2 1234.56
//                                       MIL DOSCIENTOS TREINTA Y *****
//                                       CUATRO PESOS 56/100 M.N. ***************
//
// Spells each amount on the command line (or a cheque amount when there is
// none) and prints the texts in UTF-8, one a line: with Speller.Spell and
// two places, or with --currency CODE exactly, with Speller.SpellMoney,
// in upper case with --upper and laid out by --form (a named form or a
// template). With --width W the text is laid on cheque lines of W
// characters by Speller.ChequeLines (--first-width for the first, --lines
// for how many, filled with '*'). An argument that is not a number, and an
// amount the library has no text for, are reported on standard error with
// the library's cause, and the exit status is then 1.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Text;
using Letrado;

// UTF-8 without a byte-order mark on the raw standard output: setting
// Console.OutputEncoding throws when there is no console (a pipe, a service).
var stdout = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
string? currency = null;
string? form = null;
MoneyOptions options = MoneyOptions.None;
int width = 0, lines = 1;
int? firstWidth = null;
var amounts = new List<string>();
for (int i = 0; i < args.Length; i++)
{
    string? value = i + 1 < args.Length ? args[i + 1] : null;
    switch (args[i])
    {
        case "--currency" when value != null: currency = value; i++; break;
        case "--form" when value != null: form = value; i++; break;
        case "--upper": options |= MoneyOptions.Upper; break;
        case "--width" when value != null: width = int.Parse(value, CultureInfo.InvariantCulture); i++; break;
        case "--first-width" when value != null: firstWidth = int.Parse(value, CultureInfo.InvariantCulture); i++; break;
        case "--lines" when value != null: lines = int.Parse(value, CultureInfo.InvariantCulture); i++; break;
        default: amounts.Add(args[i]); break;
    }
}
if (amounts.Count == 0)
    amounts.Add("123456.78");

int status = 0;
foreach (string arg in amounts)
{
    try
    {
        string text;
        if (currency != null)
        {
            // The decimal text exactly, rounded in decimal to the currency's places.
            text = Speller.SpellMoney(arg, currency, options, form);
        }
        else if (double.TryParse(arg, NumberStyles.Float, CultureInfo.InvariantCulture, out double amount))
        {
            text = Speller.Spell(amount, 2);
        }
        else
        {
            Console.Error.WriteLine("not an amount: " + arg);
            status = 1;
            continue;
        }
        foreach (string line in width > 0 ? Speller.ChequeLines(text, width, lines, firstWidth) : new[] { text })
            stdout.WriteLine(line);
    }
    catch (LetradoException e)
    {
        Console.Error.WriteLine($"letrado gave no text for {arg}: {e.CauseText} ({e.CauseName})");
        status = 1;
    }
}
stdout.Flush();
return status;
