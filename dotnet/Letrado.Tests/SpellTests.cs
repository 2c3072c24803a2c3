using System;
using System.Collections.Generic;
using System.Linq;
using Letrado;
using Xunit;

public class SpellTests
{
    public static IEnumerable<object[]> Spelled => new[]
    {
        new object[] { 123456.78, 2, "ciento veintitrés mil cuatrocientos cincuenta y seis 78 / 100" },
        new object[] { 0.0, 2, "cero 00 / 100" },
        new object[] { -0.4, 0, "cero" },
        new object[] { -0.4, 2, "menos cero 40 / 100" },
        new object[] { -1234.56, 2, "menos mil doscientos treinta y cuatro 56 / 100" },
        new object[] { 21021.0, 0, "veintiun mil veintiuno" },
        new object[] { 1001000000.0, 0, "mil millones un millón" },
        new object[] { 1e15, 0, "un trillón" },
        // Rounded as a double: 0.285 is just below.
        new object[] { 0.285, 2, "cero 28 / 100" },
        new object[] { 118.5, 20, "ciento dieciocho 49999999999999475712 / 100000000000000000000" },
    };

    [Theory]
    [MemberData(nameof(Spelled))]
    public void Spells(double amount, int places, string text)
    {
        Assert.Equal(text, Speller.Spell(amount, places));
        Assert.True(Speller.TrySpell(amount, places, out string? tried));
        Assert.Equal(text, tried);
    }

    public static IEnumerable<object[]> SpelledExactly => new[]
    {
        // decimal text, places, text: rounded half up in decimal, the typed digits spelled
        new object[] { "0.285", 2, "cero 29 / 100" },
        new object[] { "118.5", 20, "ciento dieciocho 50000000000000000000 / 100000000000000000000" },
        new object[] { "-0.4", 0, "cero" },
        new object[] { "9007199254740993", 0, "nueve trillones siete billones ciento noventa y nueve mil millones doscientos cincuenta y cuatro millones setecientos cuarenta mil novecientos noventa y tres" },
    };

    [Theory]
    [MemberData(nameof(SpelledExactly))]
    public void SpellsDecimalTextExactly(string amount, int places, string text)
    {
        Assert.Equal(text, Speller.Spell(amount, places));
        Assert.Equal(text, Speller.Spell(decimal.Parse(amount, System.Globalization.CultureInfo.InvariantCulture), places));
        Assert.True(Speller.TrySpell(amount, places, out string? tried));
        Assert.Equal(text, tried);
    }

    // Places outside 0..20 are refused by the library, never clamped.
    [Theory]
    [InlineData(21)]
    [InlineData(-1)]
    [InlineData(int.MaxValue)]
    [InlineData(int.MinValue)]
    public void PlacesOutOfRangeAreRefused(int places)
    {
        var error = Assert.Throws<LetradoException>(() => Speller.Spell(0.1, places));
        Assert.Equal((LetradoCause.PlacesRange, "places"), (error.Cause, error.ParamName));
        error = Assert.Throws<LetradoException>(() => Speller.Spell("0.1", places));
        Assert.Equal((LetradoCause.PlacesRange, "places"), (error.Cause, error.ParamName));
        Assert.False(Speller.TrySpell(0.1m, places, out string? text));
        Assert.Null(text);
    }

    [Theory]
    [InlineData("1e3", LetradoCause.MalformedAmount)]
    [InlineData("", LetradoCause.MalformedAmount)]
    [InlineData("1000000000000000000000000000000000000000", LetradoCause.TooLarge)]
    public void DecimalTextWithoutWordsThrowsTheLibrarysCause(string amount, LetradoCause cause)
    {
        var error = Assert.Throws<LetradoException>(() => Speller.Spell(amount, 2));
        Assert.Equal((cause, "amount", amount), (error.Cause, error.ParamName, error.Amount));
        Assert.Contains(error.CauseText, error.Message);
        Assert.Throws<ArgumentNullException>(() => Speller.Spell((string)null!, 2));
    }

    [Fact]
    public void TheDouble1e39HasWords()
    {
        Assert.StartsWith("novecientos noventa y nueve decillones", Speller.Spell(1e39, 0));
    }

    // The longest texts the core writes: 13 groups and 20 places.
    [Fact]
    public void TheLongestTextsComeWhole()
    {
        string text = Speller.Spell(-777777777777777777777777777777777777777.0, 20);
        Assert.StartsWith("menos setecientos setenta y siete decillones", text);
        Assert.EndsWith(" / 100000000000000000000", text);
    }

    public static IEnumerable<object[]> NoWords => new[]
    {
        new object[] { double.NaN, 2, LetradoCause.NotANumber },
        new object[] { double.PositiveInfinity, 2, LetradoCause.Infinite },
        new object[] { double.NegativeInfinity, 0, LetradoCause.Infinite },
        new object[] { -1.5e39, 2, LetradoCause.TooLarge },
        // The double after 1e39 (which is below 10^39, and has words).
        new object[] { BitConverter.Int64BitsToDouble(BitConverter.DoubleToInt64Bits(1e39) + 1), 0, LetradoCause.TooLarge },
    };

    [Theory]
    [MemberData(nameof(NoWords))]
    public void ThrowsTheLibrarysCause(double amount, int places, LetradoCause cause)
    {
        var error = Assert.Throws<LetradoException>(() => Speller.Spell(amount, places));
        Assert.Equal(cause, error.Cause);
        Assert.Equal(HeaderFacts.CauseNames[(int)cause], error.CauseName);
        Assert.False(string.IsNullOrEmpty(error.CauseText));
        Assert.Contains(error.CauseText, error.Message);
        Assert.Contains(error.CauseName, error.Message);
        Assert.Equal(amount.ToString("R", System.Globalization.CultureInfo.InvariantCulture), error.Amount);
        Assert.Contains(error.Amount!, error.Message);
        Assert.Null(error.Currency);
        Assert.Equal("amount", error.ParamName);
        Assert.False(Speller.TrySpell(amount, places, out string? text));
        Assert.Null(text);
    }

    [Fact]
    public void CallsFromManyThreadsAtOnceAgree()
    {
        string spelled = Speller.Spell(123456.78, 2);
        string money = Speller.SpellMoney("123456.78", "MXN");
        var results = Enumerable.Range(0, 8).AsParallel().WithDegreeOfParallelism(8)
            .SelectMany(_ => Enumerable.Range(0, 200).Select(i =>
                Speller.Spell(123456.78, 2) + "|" + Speller.SpellMoney("123456.78", "MXN")))
            .ToList();
        Assert.Equal(1600, results.Count);
        Assert.All(results, r => Assert.Equal(spelled + "|" + money, r));
    }
}
