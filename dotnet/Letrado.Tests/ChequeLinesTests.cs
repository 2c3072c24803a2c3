using System;
using System.Collections.Generic;
using System.Linq;
using Letrado;
using Xunit;

public class ChequeLinesTests
{
    const string Text = "MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.";  // 49 characters

    public static IEnumerable<object?[]> LaidOut => new[]
    {
        // text, firstWidth (null: width), width, lines, fill, lines given
        new object?[] { Text, null, 60, 1, '*', new[] { Text + " **********" } },
        new object?[] { Text, 30, 40, 2, '*', new[] { "MIL DOSCIENTOS TREINTA Y *****", "CUATRO PESOS 56/100 M.N. ***************" } },
        new object?[] { Text, 60, 60, 2, '-', new[] { Text + " ----------", new string('-', 60) } },
        new object?[] { Text, 60, 60, 2, null, new[] { Text } },
        // A gap of one gets the fill alone; none, nothing.
        new object?[] { "UNO DOS", null, 8, 1, '*', new[] { "UNO DOS*" } },
        new object?[] { "UNO DOS", null, 7, 1, '*', new[] { "UNO DOS" } },
        // Widths count characters, not the UTF-8 bytes: 18 here, in 19 bytes.
        new object?[] { "UN MILLÓN DE PESOS", null, 18, 1, '*', new[] { "UN MILLÓN DE PESOS" } },
        new object?[] { "UN MILLÓN DE PESOS", 9, 8, 3, null, new[] { "UN MILLÓN", "DE PESOS" } },
    };

    [Theory]
    [MemberData(nameof(LaidOut))]
    public void LaysTheTextOut(string text, int? firstWidth, int width, int lines, char? fill, string[] expected)
    {
        Assert.Equal(expected, Speller.ChequeLines(text, width, lines, firstWidth, fill));
    }

    // More than the 1024 bytes of a first try: 20 lines of 1000 characters.
    [Fact]
    public void TheLargestLayoutComesWhole()
    {
        string[] lines = Speller.ChequeLines(Text, 1000, 20);
        Assert.Equal(20, lines.Length);
        Assert.All(lines, line => Assert.Equal(1000, line.Length));
        Assert.Equal(Text + " " + new string('*', 1000 - Text.Length - 1), lines[0]);
        Assert.All(lines.Skip(1), line => Assert.Equal(new string('*', 1000), line));
        // Twenty full lines of two-byte letters: the header's room, to the byte.
        string words = string.Join(" ", Enumerable.Repeat("ÑÑÑÑÑÑÑÑÑ", 1500));
        string[] full = Speller.ChequeLines(words, 1000, 20);
        Assert.All(full, line => Assert.Equal(1000, line.Length));
        Assert.Equal(words, string.Join(" ", full.Select(line => line.TrimEnd('*').TrimEnd()).Where(line => line.Length > 0)));
    }

    [Fact]
    public void LaysOutWhatSpellMoneyGives()
    {
        string words = Speller.SpellMoney("1234.56", "MXN", MoneyOptions.Upper);
        string[] lines = Speller.ChequeLines(words, 40, 2, 30);
        Assert.Equal(new[] { "MIL DOSCIENTOS TREINTA Y *****", "CUATRO PESOS 56/100 M.N. ***************" }, lines);
    }

    public static IEnumerable<object?[]> Refused => new[]
    {
        // text, firstWidth, width, lines, fill, cause, the argument at fault (none of
        // the four a layout out of range may be)
        new object?[] { Text, 20, 20, 2, '*', LetradoCause.ChequeTooManyLines, "lines" },
        new object?[] { "", 20, 20, 1, '*', LetradoCause.ChequeText, "text" },
        new object?[] { "UNO  DOS", 20, 20, 1, '*', LetradoCause.ChequeText, "text" },
        new object?[] { " UNO", 20, 20, 1, '*', LetradoCause.ChequeText, "text" },
        new object?[] { "UNO\nDOS", 20, 20, 1, '*', LetradoCause.ChequeText, "text" },
        new object?[] { "DOSCIENTOS", 5, 20, 2, '*', LetradoCause.ChequeWordTooLong, "text" },
        new object?[] { Text, 0, 60, 1, '*', LetradoCause.ChequeLayout, null },
        new object?[] { Text, 60, 1001, 1, '*', LetradoCause.ChequeLayout, null },
        new object?[] { Text, 60, 60, 21, '*', LetradoCause.ChequeLayout, null },
        new object?[] { Text, 60, 60, 0, '*', LetradoCause.ChequeLayout, null },
        new object?[] { Text, 60, 60, 1, ' ', LetradoCause.ChequeLayout, null },
        new object?[] { Text, 60, 60, 1, 'é', LetradoCause.ChequeLayout, null },
        // U+0000 is its argument's cause, never a text cut short or no fill.
        new object?[] { "UNO\0DOS", 20, 20, 1, '*', LetradoCause.ChequeText, "text" },
        new object?[] { Text, 60, 60, 1, '\0', LetradoCause.ChequeLayout, null },
    };

    [Theory]
    [MemberData(nameof(Refused))]
    public void ThrowsTheLibrarysCause(string text, int firstWidth, int width, int lines, char? fill,
        LetradoCause cause, string? parameter)
    {
        var error = Assert.Throws<LetradoException>(() => Speller.ChequeLines(text, width, lines, firstWidth, fill));
        Assert.Equal(cause, error.Cause);
        Assert.Equal(HeaderFacts.CauseNames[(int)cause], error.CauseName);
        Assert.Contains(error.CauseText, error.Message);
        Assert.Equal(parameter, error.ParamName);
        Assert.Null(error.Amount);
    }

    [Fact]
    public void ANullTextIsAnArgumentNullException()
    {
        Assert.Throws<ArgumentNullException>(() => Speller.ChequeLines(null!, 20));
    }
}
