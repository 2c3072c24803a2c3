using System;
using System.Collections.Generic;
using System.Linq;
using System.Text;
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
    }

    public static IEnumerable<object[]> NoWords => new[]
    {
        new object[] { double.NaN, 2, Causes.NotANumber },
        new object[] { double.PositiveInfinity, 2, Causes.Infinity },
        new object[] { double.NegativeInfinity, 0, Causes.Infinity },
        new object[] { -1.5e39, 2, Causes.TooLarge },
        new object[] { 1e300, 10, Causes.TooLarge },
        // The double after 1e39 (which is below 10^39, and has words).
        new object[] { BitConverter.Int64BitsToDouble(BitConverter.DoubleToInt64Bits(1e39) + 1), 0, Causes.TooLarge },
    };

    [Theory]
    [MemberData(nameof(NoWords))]
    public void ThrowsNamingTheCause(double amount, int places, string cause)
    {
        var error = Assert.Throws<LetradoException>(() => Speller.Spell(amount, places));
        Assert.Equal(cause, error.Cause);
        Assert.Contains(cause, error.Message);
        Assert.Equal("amount", error.ParamName);
        Assert.IsAssignableFrom<ArgumentException>(error);
    }

    [Fact]
    public void TheDouble1e39HasWords()
    {
        Assert.StartsWith("novecientos noventa y nueve decillones", Speller.Spell(1e39, 0));
    }
}

public class SpellMoneyTests
{
    const string Cheque = "ciento veintitrés mil cuatrocientos cincuenta y seis pesos 78/100 M.N.";

    public static IEnumerable<object[]> Spelled => new[]
    {
        // amount (string, decimal or double), currency, options, text
        new object[] { "123456.78", "MXN", MoneyOptions.None, Cheque },
        new object[] { 123456.78m, "MXN", MoneyOptions.None, Cheque },
        new object[] { 123456.78, "MXN", MoneyOptions.None, Cheque },
        new object[] { "1000000", "MXN", MoneyOptions.None, "un millón de pesos 00/100 M.N." },
        new object[] { 1000000m, "MXN", MoneyOptions.Upper, "UN MILLÓN DE PESOS 00/100 M.N." },
        new object[] { "31.21", "GBP", MoneyOptions.CentsInWords, "treinta y una libras con veintiún peniques" },
        new object[] { "21", "", MoneyOptions.None, "veintiuno" },
        new object[] { 21.0, "", MoneyOptions.None, "veintiuno" },
        // Exact decimals: the double 0.285 stands for 0.285 and rounds up.
        new object[] { "0.285", "MXN", MoneyOptions.None, "cero pesos 29/100 M.N." },
        new object[] { 0.285m, "MXN", MoneyOptions.None, "cero pesos 29/100 M.N." },
        new object[] { 0.285, "MXN", MoneyOptions.None, "cero pesos 29/100 M.N." },
    };

    static string Call(object amount, string currency, MoneyOptions options)
    {
        switch (amount)
        {
            case string text: return Speller.SpellMoney(text, currency, options);
            case decimal exact: return Speller.SpellMoney(exact, currency, options);
            case double number: return Speller.SpellMoney(number, currency, options);
            default: throw new ArgumentException("no overload for " + amount.GetType());
        }
    }

    [Theory]
    [MemberData(nameof(Spelled))]
    public void Spells(object amount, string currency, MoneyOptions options, string text)
    {
        Assert.Equal(text, Call(amount, currency, options));
    }

    public static IEnumerable<object[]> NoWords => new[]
    {
        new object[] { "1,000.50", "MXN", Causes.MalformedAmount },
        new object[] { "1e3", "MXN", Causes.MalformedAmount },
        new object[] { "+12", "MXN", Causes.MalformedAmount },
        new object[] { "12.", "MXN", Causes.MalformedAmount },
        new object[] { "", "MXN", Causes.MalformedAmount },
        new object[] { "12\0.50", "MXN", Causes.MalformedAmount },
        new object[] { "12\n", "MXN", Causes.MalformedAmount },
        new object[] { "١٢", "MXN", Causes.MalformedAmount },
        new object[] { "12", "XXX", Causes.UnknownCurrency },
        new object[] { "12", "mxn", Causes.UnknownCurrency },
        new object[] { "12", "MX\0N", Causes.UnknownCurrency },
        new object[] { 12m, "MXÑ", Causes.UnknownCurrency },
        new object[] { 12.0, "EURO", Causes.UnknownCurrency },
        new object[] { "1.5", "", Causes.FractionWithBareNumber },
        new object[] { 1.5m, "", Causes.FractionWithBareNumber },
        new object[] { 1.5, "", Causes.FractionWithBareNumber },
        new object[] { double.NaN, "MXN", Causes.NotANumber },
        new object[] { double.NegativeInfinity, "", Causes.Infinity },
        new object[] { 1e40, "USD", Causes.TooLarge },
        // Its shortest digits make the double 1e39 stand for 10^39 here.
        new object[] { 1e39, "USD", Causes.TooLarge },
        new object[] { -1e39, "", Causes.TooLarge },
        new object[] { "1" + new string('0', 39), "MXN", Causes.TooLarge },
        new object[] { "-" + new string('9', 39) + ".995", "MXN", Causes.TooLarge },
        new object[] { new string('0', 100) + "1", "MXN", Causes.TooLong },
    };

    [Theory]
    [MemberData(nameof(NoWords))]
    public void ThrowsNamingTheCause(object amount, string currency, string cause)
    {
        var error = Assert.Throws<LetradoException>(() => Call(amount, currency, MoneyOptions.None));
        Assert.Equal(cause, error.Cause);
        Assert.Contains(cause, error.Message);
    }

    [Fact]
    public void NullArgumentsAreArgumentNullExceptions()
    {
        Assert.Throws<ArgumentNullException>(() => Speller.SpellMoney((string)null, "MXN"));
        Assert.Throws<ArgumentNullException>(() => Speller.SpellMoney("1", null));
        Assert.Throws<ArgumentNullException>(() => Speller.SpellMoney(1.0, null));
    }
}

public class CauseTests
{
    // A library whose every call gives NULL but SpellMoney("0", c) for the
    // currencies c named: memory running out, as the wrapper sees it.
    static Func<byte[], bool> ZeroHasWordsIn(params string[] currencies)
    {
        return currency => currencies.Any(c => Encoding.ASCII.GetString(currency).TrimEnd('\0') == c);
    }

    static byte[] C(string text) => Encoding.ASCII.GetBytes(text + "\0");

    [Theory]
    [InlineData("12", "MXN", new string[0], Causes.OutOfMemory)]
    [InlineData("12", "", new string[0], Causes.OutOfMemory)]
    [InlineData("12", "MXN", new[] { "" }, Causes.UnknownCurrency)]
    [InlineData("12", "MXN", new[] { "MXN", "" }, Causes.OutOfMemory)]
    [InlineData("1.5", "", new[] { "" }, Causes.FractionWithBareNumber)]
    [InlineData("1.50", "MXN", new[] { "MXN", "" }, Causes.OutOfMemory)]
    public void ANullNoArgumentExplainsIsOutOfMemory(string amount, string currency, string[] zeroHasWords, string cause)
    {
        Assert.Equal(cause, Speller.MoneyCause(amount, C(currency), ZeroHasWordsIn(zeroHasWords)));
    }
}

public class DecodingAndThreadsTests
{
    [Fact]
    public void Windows1252IsLatin1ButForItsOwn32Bytes()
    {
        var rows = new (byte Byte, char Char)[]
        {
            (0x41, 'A'), (0xE9, 'é'), (0xF3, 'ó'), (0xD1, 'Ñ'), (0xFA, 'ú'), (0xFF, 'ÿ'),
            (0x80, '€'), (0x8A, 'Š'), (0x9F, 'Ÿ'), (0xA0, '\u00A0'),
        };
        foreach (var row in rows)
            Assert.True(row.Char == Windows1252.Char(row.Byte), $"byte 0x{row.Byte:X2}");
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
