using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Linq;
using System.Reflection;
using Letrado;
using Xunit;

// The tables every host's tests read, through the wrapper's calls: the bad
// inputs each host refuses with the library's cause
// (tests/shared_bad_inputs.tsv), and the cause of an argument that holds a
// U+0000 or a lone surrogate (tests/argument_rules.tsv).
public class SharedTablesTests
{
    static readonly string Tables = typeof(SharedTablesTests).Assembly
        .GetCustomAttributes<AssemblyMetadataAttribute>().Single(a => a.Key == "LetradoTables").Value!;

    // The rows of a table: where, the first `fix` fields, the arguments by name.
    static List<(string Line, string[] Fields, Dictionary<string, string> Arguments)> Rows(string file, int fix)
    {
        var rows = new List<(string, string[], Dictionary<string, string>)>();
        bool header = false;
        string[] lines = File.ReadAllText(Path.Combine(Tables, file)).Split('\n');
        for (int i = 0; i < lines.Length; i++)
        {
            string line = lines[i];
            if (line.Length == 0 || line[0] == '#')
                continue;
            if (!header)
            {
                header = true;
                continue;
            }
            string[] fields = line.Split('\t');
            var arguments = fields.Skip(fix).ToDictionary(f => f.Substring(0, f.IndexOf('=')),
                f => f.Substring(f.IndexOf('=') + 1));
            rows.Add((file + ":" + (i + 1), fields.Take(fix).ToArray(), arguments));
        }
        Assert.NotEmpty(rows);
        return rows;
    }

    // The tables' option names and the wrapper's.
    static readonly Dictionary<string, MoneyOptions> Options = new Dictionary<string, MoneyOptions>
    {
        ["UPPER"] = MoneyOptions.Upper,
        ["CENTS_WORDS"] = MoneyOptions.CentsInWords,
        ["UN_MIL"] = MoneyOptions.UnMil,
        ["ASCII"] = MoneyOptions.Ascii,
        ["CAPITALIZE"] = MoneyOptions.Capitalize,
        ["TITLE"] = MoneyOptions.Title,
        ["FEMININE"] = MoneyOptions.Feminine,
        ["APOCOPE"] = MoneyOptions.Apocope,
        ["DECIMAL_POINT"] = MoneyOptions.DecimalPoint,
        ["DAY_FIRST"] = MoneyOptions.DayFirst,
        ["NOTARIAL"] = MoneyOptions.Notarial,
    };

    static MoneyOptions OptionsOf(Dictionary<string, string> a)
    {
        var options = MoneyOptions.None;
        if (a.TryGetValue("options", out string? names))
            foreach (string name in names.Split('|'))
                options |= Options[name];
        return options;
    }

    // The reading's one option, core, which MoneyOptions does not hold.
    static bool Core(Dictionary<string, string> a) => a.TryGetValue("options", out string? names) && names == "READ_CORE";

    // Whether the wrapper's call can be given the row: SpellOrdinal takes an
    // int, which holds neither text that is not digits of an int nor a
    // character, so those rows are not this host's.
    static bool Expressible(string call, string? argument, Dictionary<string, string> a) =>
        call != "SpellOrdinal" || (argument == null && int.TryParse(a["number"], NumberStyles.AllowLeadingSign,
            CultureInfo.InvariantCulture, out _));

    static void Call(string call, Dictionary<string, string> a)
    {
        switch (call)
        {
            case "SpellMoneyForm":
                Speller.SpellMoney(a["amount"], a["currency"], OptionsOf(a), a.TryGetValue("form", out string? form) ? form : null);
                return;
            case "ChequeLines":
                string fill = a["fill"];
                Speller.ChequeLines(a["text"], int.Parse(a["width"]), int.Parse(a["lines"]), int.Parse(a["firstWidth"]),
                    fill.Length == 0 ? (char?)null : fill.Single());
                return;
            case "LetradoSpellInto":
                Speller.Spell(double.Parse(a["amount"], CultureInfo.InvariantCulture), int.Parse(a["places"]));
                return;
            case "LetradoSpellDecimalInto":
                Speller.Spell(a["amount"], int.Parse(a["places"]));
                return;
            case "SpellNumber":
                Speller.SpellNumber(a["number"], OptionsOf(a));
                return;
            case "SpellOrdinal":
                Speller.SpellOrdinal(int.Parse(a["number"], NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture), OptionsOf(a));
                return;
            case "SpellDate":
                Speller.SpellDate(a["date"], OptionsOf(a));
                return;
            case "LetradoReadMoney":
                Speller.ReadMoneyText(a["text"], a["currency"], Core(a));
                return;
            case "LetradoCheckMoney":
                if (!Speller.CheckMoney(a["amount"], a["currency"], a["text"], Core(a)))
                    throw new WordsDiffer();
                return;
            default:
                throw new ArgumentException("no call for " + call);
        }
    }

    // CheckMoney's false: the words say another amount.
    sealed class WordsDiffer : Exception { }

    static string? CauseOf(string call, Dictionary<string, string> arguments)
    {
        try
        {
            Call(call, arguments);
            return null;
        }
        catch (LetradoException error)
        {
            return error.CauseName;
        }
        catch (WordsDiffer)
        {
            return "words-differ";
        }
    }

    [Fact]
    public void EachSharedBadInputHasTheLibrarysCause()
    {
        foreach (var (line, fields, arguments) in Rows("shared_bad_inputs.tsv", 2).Where(r => Expressible(r.Fields[0], null, r.Arguments)))
            Assert.True(fields[1] == CauseOf(fields[0], arguments), line + ": " + CauseOf(fields[0], arguments));
    }

    [Fact]
    public void AnArgumentThatCannotGoWholeIsItsOwnCause()
    {
        foreach (var (line, fields, arguments) in Rows("argument_rules.tsv", 3))
        {
            string call = fields[0], argument = fields[1], cause = fields[2];
            if (!Expressible(call, argument, arguments))
                continue;
            Assert.True(CauseOf(call, arguments) == null, line);
            foreach (string bad in new[] { "\0", "\uD800" })
            {
                var spoilt = new Dictionary<string, string>(arguments);
                string value = arguments[argument];
                spoilt[argument] = argument == "fill" ? bad : value.Substring(0, 1) + bad + value.Substring(1);
                string? got = CauseOf(call, spoilt);
                Assert.True(cause == got, line + " " + (int)bad[0] + ": " + got);
            }
        }
    }
}
