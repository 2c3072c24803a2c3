using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Text.RegularExpressions;
using Letrado;
using Xunit;

// The headers in include/, read for the facts the wrapper keeps a copy of.
static class HeaderFacts
{
    static readonly string Include = typeof(HeaderFacts).Assembly.GetCustomAttributes<AssemblyMetadataAttribute>()
        .Single(a => a.Key == "LetradoInclude").Value!;

    public static string Read(string header) => File.ReadAllText(Path.Combine(Include, header));

    // The #defines of a header whose names start with prefix, by the rest
    // of the name, with their values as written (quotes and u suffix gone).
    public static Dictionary<string, string> Defines(string header, string prefix)
    {
        return Regex.Matches(Read(header), "^#define " + prefix + @"(\w+) +(""[^""]*""|[0-9]+)u?(?!\w)", RegexOptions.Multiline)
            .Cast<Match>()
            .ToDictionary(m => m.Groups[1].Value, m => m.Groups[2].Value.Trim('"'));
    }

    public static int Define(string header, string name)
    {
        var match = Regex.Match(Read(header), "^#define " + name + @" +([0-9]+)", RegexOptions.Multiline);
        Assert.True(match.Success, name + " is not defined in " + header);
        return int.Parse(match.Groups[1].Value);
    }

    // The short name beside each LETRADO_CAUSE_* code: /* "malformed-amount" */.
    public static readonly Dictionary<int, string> CauseNames =
        Regex.Matches(Read("letrado_money.h"), @"^#define LETRADO_CAUSE_\w+ +([0-9]+) +/\* ""([a-z-]+)""", RegexOptions.Multiline)
            .Cast<Match>()
            .ToDictionary(m => int.Parse(m.Groups[1].Value), m => m.Groups[2].Value);

    // MALFORMED_AMOUNT as C# spells it: MalformedAmount.
    public static string Pascal(string macro)
    {
        return string.Concat(macro.Split('_').Select(w => w.Substring(0, 1) + w.Substring(1).ToLowerInvariant()));
    }
}

public class HeaderFactsTests
{
    [Fact]
    public void TheCausesAreTheHeadersCodes()
    {
        var codes = HeaderFacts.Defines("letrado_money.h", "LETRADO_CAUSE_");
        int count = int.Parse(codes["COUNT"]);
        codes.Remove("COUNT");
        var expected = codes.ToDictionary(c => HeaderFacts.Pascal(c.Key), c => int.Parse(c.Value));
        var ours = Enum.GetValues(typeof(LetradoCause)).Cast<LetradoCause>().ToDictionary(c => c.ToString(), c => (int)c);
        Assert.Equal(expected.OrderBy(c => c.Value), ours.OrderBy(c => c.Value));
        Assert.Equal(count, ours.Count);
    }

    // The library's names are those the header notes beside each code, so
    // that CauseName names what LetradoCause does.
    [Fact]
    public void TheLibraryNamesEachCauseAsTheHeaderDoes()
    {
        Assert.Equal(HeaderFacts.Define("letrado_money.h", "LETRADO_CAUSE_COUNT") - 1, HeaderFacts.CauseNames.Count);
        foreach (var (code, name) in HeaderFacts.CauseNames)
        {
            var error = LetradoException.ForCheque((LetradoCause)code, "x");
            Assert.Equal(name, error.CauseName);
            Assert.False(string.IsNullOrWhiteSpace(error.CauseText), name);
        }
    }

    [Fact]
    public void TheOptionsAreTheHeadersBits()
    {
        var bits = HeaderFacts.Defines("letrado_money.h", "LETRADO_MONEY_").Where(d => !d.Key.StartsWith("MAX_"))
            .ToDictionary(d => d.Key, d => int.Parse(d.Value));
        Assert.Equal((int)Limits.Utf8, bits["UTF8"]);
        bits.Remove("UTF8");
        var ours = Enum.GetValues(typeof(MoneyOptions)).Cast<MoneyOptions>().Where(o => o != MoneyOptions.None)
            .ToDictionary(o => o.ToString(), o => (int)o);
        var expected = bits.ToDictionary(b => b.Key == "CENTS_WORDS" ? "CentsInWords" : HeaderFacts.Pascal(b.Key), b => b.Value);
        Assert.Equal(expected.OrderBy(b => b.Value), ours.OrderBy(b => b.Value));
    }

    // The wrapper's copy of LETRADO_CHEQUE_LINES_SIZE against the macro's own
    // arithmetic, read from the header and worked out here.
    [Theory]
    [InlineData(0, 1, 1, 1)]
    [InlineData(49, 30, 40, 2)]
    [InlineData(7, 1000, 1000, 20)]
    [InlineData(100, 5, 999, 13)]
    public void TheChequeLinesRoomIsTheHeadersMacro(int textLength, int firstWidth, int width, int lines)
    {
        var macro = Regex.Match(HeaderFacts.Read("letrado_money.h"),
            @"^#define LETRADO_CHEQUE_LINES_SIZE\(([\w, ]+)\) *\\\n(.+)$", RegexOptions.Multiline);
        Assert.True(macro.Success);
        string[] names = macro.Groups[1].Value.Split(',').Select(n => n.Trim()).ToArray();
        var values = names.Zip(new[] { textLength, firstWidth, width, lines }, (n, v) => (n, v))
            .ToDictionary(p => p.n, p => p.v);
        Assert.Equal(new Arithmetic(macro.Groups[2].Value, values).Value(),
            Limits.ChequeLinesSize(textLength, firstWidth, width, lines));
    }

    // + - * and parentheses over names and numbers, as the macro is written.
    sealed class Arithmetic
    {
        readonly string text;
        readonly Dictionary<string, int> names;
        int at;

        public Arithmetic(string text, Dictionary<string, int> names)
        {
            this.text = text.Replace(" ", "");
            this.names = names;
        }

        public int Value()
        {
            int value = Sum();
            Assert.Equal(text.Length, at);
            return value;
        }

        int Sum()
        {
            int value = Product();
            while (at < text.Length && (text[at] == '+' || text[at] == '-'))
                value = text[at++] == '+' ? value + Product() : value - Product();
            return value;
        }

        int Product()
        {
            int value = Term();
            while (at < text.Length && text[at] == '*')
            {
                at++;
                value *= Term();
            }
            return value;
        }

        int Term()
        {
            if (text[at] == '(')
            {
                at++;
                int value = Sum();
                Assert.Equal(')', text[at++]);
                return value;
            }
            int start = at;
            while (at < text.Length && (char.IsLetterOrDigit(text[at]) || text[at] == '_'))
                at++;
            string word = text.Substring(start, at - start);
            return char.IsDigit(word[0]) ? int.Parse(word) : names[word];
        }
    }

    [Fact]
    public void TheNamedFormsAreTheHeaders()
    {
        var forms = HeaderFacts.Defines("letrado_money.h", "LETRADO_FORM_")
            .ToDictionary(f => HeaderFacts.Pascal(f.Key), f => f.Value);
        var ours = typeof(MoneyForm).GetFields(BindingFlags.Public | BindingFlags.Static)
            .ToDictionary(f => f.Name, f => (string)f.GetValue(null)!);
        Assert.Equal(forms.OrderBy(f => f.Key), ours.OrderBy(f => f.Key));
        // Each by its name, as the library names them: LETRADO_FORM_M_CTE is
        // "m-cte", and the constants are the library's list, no more, no less.
        var macros = HeaderFacts.Defines("letrado_money.h", "LETRADO_FORM_");
        Assert.Equal(macros.Keys.Select(m => m.ToLowerInvariant().Replace('_', '-')).OrderBy(n => n),
            MoneyForm.Names.OrderBy(n => n));
        foreach (var (macro, form) in macros)
        {
            Assert.Equal(form, MoneyForm.Named(macro.ToLowerInvariant().Replace('_', '-')));
            Assert.Equal(form, MoneyForm.Named(macro.Replace('_', '-')));
        }
    }

    // A name that is none of the library's is refused with its cause, whose
    // text lists the names; never a null that would print another layout.
    [Theory]
    [InlineData("sunta")]
    [InlineData("")]
    [InlineData("{words}")]
    [InlineData("s\0unat")]
    public void AnUnknownFormNameThrows(string name)
    {
        var error = Assert.Throws<LetradoException>(() => MoneyForm.Named(name));
        Assert.Equal((LetradoCause.UnknownFormName, "name"), (error.Cause, error.ParamName));
        Assert.Contains(error.CauseText, error.Message);
        Assert.Throws<ArgumentNullException>(() => MoneyForm.Named(null!));
    }

    [Fact]
    public void TheLimitsAndTheVersionAreTheHeaders()
    {
        Assert.Equal(Limits.MaxTextSize, HeaderFacts.Define("letrado_money.h", "LETRADO_MONEY_MAX_TEXT_SIZE"));
        Assert.Equal(Limits.ChequeMaxWidth, HeaderFacts.Define("letrado_money.h", "LETRADO_CHEQUE_MAX_WIDTH"));
        Assert.Equal(Limits.ChequeMaxLines, HeaderFacts.Define("letrado_money.h", "LETRADO_CHEQUE_MAX_LINES"));
        Assert.Equal((int)Limits.ReadCore, HeaderFacts.Define("letrado_money.h", "LETRADO_READ_CORE"));
        Assert.Equal(Limits.WordsDiffer, HeaderFacts.Define("letrado_money.h", "LETRADO_CAUSE_WORDS_DIFFER"));
        Assert.Equal(Speller.MaxPlaces, HeaderFacts.Define("letrado.h", "LETRADO_MAX_PLACES"));
        string version = Regex.Match(HeaderFacts.Read("letrado.h"), @"#define LETRADO_VERSION ""([0-9.]+)""").Groups[1].Value;
        Assert.Equal(version, typeof(Speller).Assembly.GetName().Version!.ToString(3));
    }
}
