using System;
using System.Collections.Generic;
using Letrado;
using Xunit;

// ReadMoney and CheckMoney: the words read back to the exact amount, the
// check of words against figures, the library's causes and where a line
// stops being one.
public class ReadingTests
{
    public static IEnumerable<object[]> Read => new[]
    {
        // text, currency, core, the decimal text read
        new object[] { "mil doscientos treinta y cuatro pesos 56/100 M.N.", "MXN", false, "1234.56" },
        new object[] { "MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.", "MXN", false, "1234.56" },
        new object[] { "un millon de pesos", "COP", false, "1000000.00" },
        new object[] { "VEINTE Y 50/100 SOLES", "PEN", false, "20.50" },
        new object[] { "mil quinientos pesos", "CLP", false, "1500" },
        new object[] { "veintiuno", "", false, "21" },
        new object[] { "ciento dieciocho 50 / 100", "", true, "118.50" },
        new object[] { "un trillón", "", true, "1000000000000000" },
    };

    [Theory]
    [MemberData(nameof(Read))]
    public void ReadsTheExactAmount(string text, string currency, bool core, string digits)
    {
        Assert.Equal(digits, Speller.ReadMoneyText(text, currency, core));
        decimal amount = Speller.ReadMoney(text, currency, core);
        Assert.Equal(digits, amount.ToString(System.Globalization.CultureInfo.InvariantCulture));
        Assert.True(Speller.TryReadMoney(text, currency, core, out decimal tried));
        Assert.Equal(amount, tried);
    }

    [Theory]
    [InlineData("0.01")]
    [InlineData("21.21")]
    [InlineData("999999999.99")]
    [InlineData("-1.5")]
    public void WhatSpellMoneyWritesReadsBackAndChecks(string amount)
    {
        foreach (var (options, form) in new[] { (MoneyOptions.None, (string?)null), (MoneyOptions.Title, null),
            (MoneyOptions.Upper, MoneyForm.Sunat), (MoneyOptions.CentsInWords, null), (MoneyOptions.Ascii | MoneyOptions.UnMil, null) })
        {
            string text = Speller.SpellMoney(amount, "PEN", options, form);
            Assert.Equal(decimal.Parse(amount, System.Globalization.CultureInfo.InvariantCulture), Speller.ReadMoney(text, "PEN"));
            Assert.True(Speller.CheckMoney(amount, "PEN", text), text);
        }
    }

    [Fact]
    public void AnAmountBeyondADecimalHasItsDigits()
    {
        string text = Speller.SpellMoney("1" + new string('0', 30), "USD");
        Assert.Equal("1" + new string('0', 30) + ".00", Speller.ReadMoneyText(text, "USD"));
        Assert.Throws<OverflowException>(() => Speller.ReadMoney(text, "USD"));
        Assert.False(Speller.TryReadMoney(text, "USD", out decimal amount));
        Assert.Equal(0m, amount);
    }

    [Theory]
    [InlineData("1234.56", "MXN", "mil doscientos treinta y cuatro pesos 56/100 M.N.", true)]
    [InlineData("1234.555", "MXN", "mil doscientos treinta y cuatro pesos 56/100 M.N.", true)]
    [InlineData("1234.56", "MXN", "mil doscientos treinta y cinco pesos 56/100 M.N.", false)]
    [InlineData("1234.56", "MXN", "mil doscientos treinta y cuatro pesos 65/100 M.N.", false)]
    public void ChecksTheWordsAgainstTheFigures(string amount, string currency, string text, bool agrees)
    {
        Assert.Equal(agrees, Speller.CheckMoney(amount, currency, text));
        Assert.Equal(agrees, Speller.CheckMoney(decimal.Parse(amount, System.Globalization.CultureInfo.InvariantCulture), currency, text));
    }

    [Fact]
    public void ChecksTheCoreForm()
    {
        Assert.True(Speller.CheckMoney("118.50", "", "ciento dieciocho 50 / 100", core: true));
        Assert.False(Speller.CheckMoney("118.49", "", "ciento dieciocho 50 / 100", core: true));
    }

    [Theory]
    [InlineData("veinte y", "", LetradoCause.UnreadableWords, 8)]
    [InlineData("ciento cien pesos", "MXN", LetradoCause.UnreadableWords, 7)]
    [InlineData("dieciséis dos pesos", "MXN", LetradoCause.UnreadableWords, 10)]
    [InlineData("cinco dólares", "MXN", LetradoCause.WrongCurrency, 6)]
    public void ALineThatCannotBeReadSaysWhere(string text, string currency, LetradoCause cause, int where)
    {
        foreach (Action run in new Action[] { () => Speller.ReadMoney(text, currency), () => Speller.CheckMoney("5", currency, text) })
        {
            var error = Assert.Throws<LetradoException>(run);
            Assert.Equal((cause, (int?)where, "text"), (error.Cause, error.Where, error.ParamName));
            Assert.Contains("(at " + where + ")", error.Message);
            Assert.Contains(error.CauseText, error.Message);
        }
        Assert.False(Speller.TryReadMoney(text, currency, out _));
    }

    [Theory]
    [InlineData("", "MXN", LetradoCause.MalformedAmount)]
    [InlineData("cinco pesos", "XXX", LetradoCause.UnknownCurrency)]
    [InlineData("mil sextillones de pesos", "MXN", LetradoCause.TooLarge)]
    public void ReadRefusalsAreTheLibrarysCause(string text, string currency, LetradoCause cause)
    {
        var error = Assert.Throws<LetradoException>(() => Speller.ReadMoney(text, currency));
        Assert.Equal(cause, error.Cause);
        Assert.Null(error.Where);
    }

    [Fact]
    public void CheckRefusalsAreTheLibrarysCause()
    {
        var error = Assert.Throws<LetradoException>(() => Speller.CheckMoney("12.5x", "MXN", "doce pesos"));
        Assert.Equal((LetradoCause.MalformedAmount, (int?)null), (error.Cause, error.Where));
        Assert.Throws<ArgumentNullException>(() => Speller.CheckMoney((string)null!, "MXN", "doce pesos"));
        Assert.Throws<ArgumentNullException>(() => Speller.ReadMoney(null!, "MXN"));
    }
}
