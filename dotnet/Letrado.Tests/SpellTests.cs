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
        // Places are clamped to 0..20.
        new object[] { 0.1, int.MaxValue, "cero 10000000000000000000 / 100000000000000000000" },
        new object[] { 7.5, int.MinValue, "ocho" },
    };

    [Theory]
    [MemberData(nameof(Spelled))]
    public void Spells(double amount, int places, string text)
    {
        Assert.Equal(text, Speller.Spell(amount, places));
        Assert.True(Speller.TrySpell(amount, places, out string? tried));
        Assert.Equal(text, tried);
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
