using System;
using System.Collections.Generic;
using Letrado;
using Xunit;

public class SpellMoneyTests
{
    const string Cheque = "ciento veintitrés mil cuatrocientos cincuenta y seis pesos 78/100 M.N.";

    // The amount as a string, a decimal or a double, through the overload
    // with a form (null for none) and the one without.
    static string Call(object amount, string currency, MoneyOptions options, string? form)
    {
        switch (amount)
        {
            case string text:
                return form == null ? Speller.SpellMoney(text, currency, options) : Speller.SpellMoney(text, currency, options, form);
            case decimal exact:
                return form == null ? Speller.SpellMoney(exact, currency, options) : Speller.SpellMoney(exact, currency, options, form);
            case double number:
                return form == null ? Speller.SpellMoney(number, currency, options) : Speller.SpellMoney(number, currency, options, form);
            default:
                throw new ArgumentException("no overload for " + amount.GetType());
        }
    }

    static bool TryCall(object amount, string currency, MoneyOptions options, string? form, out string? text)
    {
        switch (amount)
        {
            case string s: return Speller.TrySpellMoney(s, currency, options, form, out text);
            case decimal m: return Speller.TrySpellMoney(m, currency, options, form, out text);
            case double d: return Speller.TrySpellMoney(d, currency, options, form, out text);
            default: throw new ArgumentException("no overload for " + amount.GetType());
        }
    }

    public static IEnumerable<object?[]> Spelled => new[]
    {
        // amount (string, decimal or double), currency, options, form, text
        new object?[] { "123456.78", "MXN", MoneyOptions.None, null, Cheque },
        new object?[] { 123456.78m, "MXN", MoneyOptions.None, null, Cheque },
        new object?[] { 123456.78, "MXN", MoneyOptions.None, null, Cheque },
        new object?[] { "1000000", "MXN", MoneyOptions.None, "", "un millón de pesos 00/100 M.N." },
        new object?[] { 1000000m, "MXN", MoneyOptions.Upper, null, "UN MILLÓN DE PESOS 00/100 M.N." },
        new object?[] { "31.21", "GBP", MoneyOptions.CentsInWords, null, "treinta y una libras con veintiún peniques" },
        new object?[] { "21", "", MoneyOptions.None, null, "veintiuno" },
        new object?[] { 21.0, "", MoneyOptions.None, null, "veintiuno" },
        // Exact decimals: the double 0.285 stands for 0.285 and rounds up.
        new object?[] { "0.285", "MXN", MoneyOptions.None, null, "cero pesos 29/100 M.N." },
        new object?[] { 0.285m, "MXN", MoneyOptions.None, null, "cero pesos 29/100 M.N." },
        new object?[] { 0.285, "MXN", MoneyOptions.None, null, "cero pesos 29/100 M.N." },
        // The named forms, and forms of one's own.
        new object?[] { "118.50", "PEN", MoneyOptions.Upper, MoneyForm.Sunat, "CIENTO DIECIOCHO CON 50/100 SOLES" },
        // A name, in any case, matched by the library.
        new object?[] { "118.50", "PEN", MoneyOptions.Upper, "SUNAT", "CIENTO DIECIOCHO CON 50/100 SOLES" },
        new object?[] { 2000000.50m, "COP", MoneyOptions.None, "M-Cte", "dos millones de pesos con 50/100 M/CTE" },
        new object?[] { 1000000m, "PEN", MoneyOptions.Upper, MoneyForm.Sunat, "UN MILLÓN CON 00/100 SOLES" },
        new object?[] { 21000.0, "PEN", MoneyOptions.Upper | MoneyOptions.Ascii, MoneyForm.Sunat, "VEINTIUN MIL CON 00/100 SOLES" },
        new object?[] { 31.21, "GBP", MoneyOptions.None, MoneyForm.Sunat, "treinta y una con 21/100 libras" },
        new object?[] { "116", "VES", MoneyOptions.Upper, MoneyForm.Con, "CIENTO DIECISÉIS BOLÍVARES CON 00/100" },
        new object?[] { "-0.5", "EUR", MoneyOptions.None, MoneyForm.Con, "menos cero euros con 50/100" },
        new object?[] { "2000000", "COP", MoneyOptions.Upper, MoneyForm.MCte, "DOS MILLONES DE PESOS M/CTE" },
        new object?[] { 2000000.50m, "COP", MoneyOptions.None, MoneyForm.MCte, "dos millones de pesos con 50/100 M/CTE" },
        new object?[] { "12", "EUR", MoneyOptions.None, MoneyForm.CentsWords, "doce euros" },
        new object?[] { "1500", "MXN", MoneyOptions.Upper | MoneyOptions.UnMil, "({words} {noun} {cents}/100 M.N.)", "(UN MIL QUINIENTOS PESOS 00/100 M.N.)" },
        new object?[] { "1001000000", "MXN", MoneyOptions.UnMil, null, "un mil un millones de pesos 00/100 M.N." },
        new object?[] { "21", "", MoneyOptions.None, "SON {words}", "SON veintiuno" },
        new object?[] { "5", "MXN", MoneyOptions.None, "{{{words}}} [[{noun}]]", "{cinco} [pesos]" },
        // The form goes as UTF-8, whatever it holds, and is upper-cased with the words.
        new object?[] { "5", "MXN", MoneyOptions.None, "{words} {noun} ✓", "cinco pesos ✓" },
        new object?[] { "5", "MXN", MoneyOptions.Upper, "{words} {noun}, señor", "CINCO PESOS, SEÑOR" },
        // The letter cases of the whole text.
        new object?[] { "1500", "MXN", MoneyOptions.Capitalize, null, "Mil quinientos pesos 00/100 M.N." },
        new object?[] { 1500m, "MXN", MoneyOptions.Title, null, "Mil Quinientos Pesos 00/100 M.N." },
        new object?[] { "309.51", "BOB", MoneyOptions.None, MoneyForm.Bo, "Son: Trescientos nueve 51/100 Bolivianos" },
        new object?[] { "230125.12", "ARS", MoneyOptions.Title, "Son {Noun} {Words} Con {cents}/100",
            "Son Pesos Doscientos Treinta Mil Ciento Veinticinco Con 12/100" },
    };

    [Theory]
    [MemberData(nameof(Spelled))]
    public void Spells(object amount, string currency, MoneyOptions options, string? form, string text)
    {
        Assert.Equal(text, Call(amount, currency, options, form));
        Assert.True(TryCall(amount, currency, options, form, out string? tried));
        Assert.Equal(text, tried);
    }

    // One fault a row, so that the cause is the library's one answer.
    public static IEnumerable<object?[]> NoWords => new[]
    {
        // amount, currency, options, form, cause, the argument at fault
        new object?[] { "1,000.50", "MXN", MoneyOptions.None, null, LetradoCause.MalformedAmount, "amount" },
        new object?[] { "1e3", "MXN", MoneyOptions.None, null, LetradoCause.MalformedAmount, "amount" },
        new object?[] { "", "MXN", MoneyOptions.None, null, LetradoCause.MalformedAmount, "amount" },
        new object?[] { "١٢", "MXN", MoneyOptions.None, null, LetradoCause.MalformedAmount, "amount" },
        // U+0000 would cut the text short: its argument's cause, in the library's order.
        new object?[] { "12\0.50", "MXN", MoneyOptions.None, null, LetradoCause.MalformedAmount, "amount" },
        new object?[] { "12", "MX\0N", MoneyOptions.None, null, LetradoCause.UnknownCurrency, "currency" },
        new object?[] { 12.0, "MXN\0", MoneyOptions.None, null, LetradoCause.UnknownCurrency, "currency" },
        new object?[] { "12\0", "MXN\0", MoneyOptions.None, null, LetradoCause.UnknownCurrency, "currency" },
        new object?[] { "5", "MXN", MoneyOptions.None, "{words}\0 {noun}", LetradoCause.FormEncoding, "form" },
        new object?[] { "5", "MXN", MoneyOptions.None, "{words} señor\0", LetradoCause.FormEncoding, "form" },
        new object?[] { new string('0', 100) + "1", "MXN", MoneyOptions.None, null, LetradoCause.AmountTooLong, "amount" },
        new object?[] { "12", "XXX", MoneyOptions.None, null, LetradoCause.UnknownCurrency, "currency" },
        new object?[] { "12", "mxn", MoneyOptions.None, null, LetradoCause.UnknownCurrency, "currency" },
        new object?[] { 12m, "MXÑ", MoneyOptions.None, null, LetradoCause.UnknownCurrency, "currency" },
        new object?[] { 12.0, "EURO", MoneyOptions.None, null, LetradoCause.UnknownCurrency, "currency" },
        new object?[] { "1.5", "", MoneyOptions.None, null, LetradoCause.FractionWithoutCurrency, "amount" },
        new object?[] { 1.5m, "", MoneyOptions.None, null, LetradoCause.FractionWithoutCurrency, "amount" },
        new object?[] { 1.5, "", MoneyOptions.None, null, LetradoCause.FractionWithoutCurrency, "amount" },
        new object?[] { double.NaN, "MXN", MoneyOptions.None, null, LetradoCause.NotANumber, "amount" },
        new object?[] { double.NegativeInfinity, "", MoneyOptions.None, null, LetradoCause.Infinite, "amount" },
        // Its shortest digits make the double 1e39 stand for 10^39 here.
        new object?[] { 1e39, "USD", MoneyOptions.None, null, LetradoCause.TooLarge, "amount" },
        new object?[] { "1" + new string('0', 39), "MXN", MoneyOptions.None, null, LetradoCause.TooLarge, "amount" },
        new object?[] { "-" + new string('9', 39) + ".995", "MXN", MoneyOptions.None, null, LetradoCause.TooLarge, "amount" },
        new object?[] { "5", "MXN", MoneyOptions.None, "{words} {nombre}", LetradoCause.FormUnknownField, "form" },
        new object?[] { "118.50", "PEN", MoneyOptions.None, "sunta", LetradoCause.UnknownFormName, "form" },
        new object?[] { "5", "MXN", MoneyOptions.None, "{words} {words}", LetradoCause.FormRepeatedField, "form" },
        new object?[] { "5", "MXN", MoneyOptions.None, "{noun}", LetradoCause.FormWords, "form" },
        new object?[] { "5", "MXN", MoneyOptions.None, "[{words}] {noun}", LetradoCause.FormWords, "form" },
        new object?[] { "5", "MXN", MoneyOptions.None, "{words} {noun}]", LetradoCause.FormBrackets, "form" },
        new object?[] { "5", "MXN", MoneyOptions.None, "{words}\u0001", LetradoCause.FormEncoding, "form" },
        new object?[] { "5", "MXN", MoneyOptions.None, "{words}" + new string('.', 194), LetradoCause.FormTooLong, "form" },
        new object?[] { "5", "CLP", MoneyOptions.None, MoneyForm.Fraction, LetradoCause.FormCurrency, "form" },
        new object?[] { "21", "", MoneyOptions.None, "{words} {noun}", LetradoCause.FormCurrency, "form" },
        new object?[] { "5", "MXN", MoneyOptions.CentsInWords, MoneyForm.Con, LetradoCause.FormCentsWords, "options" },
    };

    [Theory]
    [MemberData(nameof(NoWords))]
    public void ThrowsTheLibrarysCause(object amount, string currency, MoneyOptions options, string? form,
        LetradoCause cause, string parameter)
    {
        var error = Assert.Throws<LetradoException>(() => Call(amount, currency, options, form));
        Assert.Equal(cause, error.Cause);
        Assert.Equal(HeaderFacts.CauseNames[(int)cause], error.CauseName);
        Assert.Contains(error.CauseText, error.Message);
        Assert.Equal(parameter, error.ParamName);
        Assert.Equal(currency, error.Currency);
        Assert.Contains(currency.Replace("\0", "\\0"), error.Message);
        Assert.NotNull(error.Amount);
        Assert.Contains(error.Amount!.Replace("\0", "\\0"), error.Message);
        Assert.False(TryCall(amount, currency, options, form, out string? text));
        Assert.Null(text);
    }

    // A lone surrogate has no UTF-8: its argument's cause, never replaced
    // (made here, as a theory's data would reach the test with U+FFFD in its
    // place); a pair goes whole.
    [Fact]
    public void ALoneSurrogateIsRefused()
    {
        string lone = "\uD800";
        var error = Assert.Throws<LetradoException>(() => Speller.SpellMoney("5", "MXN", MoneyOptions.None, "{words} " + lone));
        Assert.Equal((LetradoCause.FormEncoding, "form"), (error.Cause, error.ParamName));
        error = Assert.Throws<LetradoException>(() => Speller.SpellMoney("5", "MXN", MoneyOptions.None, "{words} \uDC00\uD83D"));
        Assert.Equal((LetradoCause.FormEncoding, "form"), (error.Cause, error.ParamName));
        error = Assert.Throws<LetradoException>(() => Speller.SpellMoney("12" + lone, "MXN"));
        Assert.Equal((LetradoCause.MalformedAmount, "amount"), (error.Cause, error.ParamName));
        error = Assert.Throws<LetradoException>(() => Speller.ChequeLines("UNO " + lone + "DOS", 20));
        Assert.Equal((LetradoCause.ChequeText, "text"), (error.Cause, error.ParamName));
        Assert.Equal("cinco pesos \uD83D\uDE00", Speller.SpellMoney("5", "MXN", MoneyOptions.None, "{words} {noun} \uD83D\uDE00"));
    }

    // A form of exactly the longest length is taken.
    [Fact]
    public void TheLongestFormIsTaken()
    {
        string form = "{words}" + new string('.', HeaderFacts.Define("letrado_money.h", "LETRADO_MONEY_MAX_FORM_LENGTH") - 7);
        Assert.Equal("cinco" + new string('.', form.Length - 7), Speller.SpellMoney("5", "MXN", MoneyOptions.None, form));
    }

    public static IEnumerable<object[]> UndefinedOptions => new[]
    {
        new object[] { (MoneyOptions)4 }, new object[] { (MoneyOptions)8192 }, new object[] { (MoneyOptions)(-1) },
        new object[] { MoneyOptions.Upper | (MoneyOptions)(1 << 20) },
    };

    // A bit of the enum the money calls do not take, or two letter cases:
    // the library's refusal.
    [Theory]
    [InlineData(MoneyOptions.Feminine, LetradoCause.UndefinedOption)]
    [InlineData(MoneyOptions.DayFirst, LetradoCause.UndefinedOption)]
    [InlineData(MoneyOptions.Upper | MoneyOptions.Title, LetradoCause.ConflictingOptions)]
    public void OptionsTheMoneyCallsRefuseAreTheLibrarysCause(MoneyOptions options, LetradoCause cause)
    {
        var error = Assert.Throws<LetradoException>(() => Speller.SpellMoney("12", "MXN", options));
        Assert.Equal((cause, "options"), (error.Cause, error.ParamName));
    }

    // Thrown before the library is asked, whatever else is wrong.
    [Theory]
    [MemberData(nameof(UndefinedOptions))]
    public void UndefinedOptionBitsAreOutOfRange(MoneyOptions options)
    {
        foreach (object amount in new object[] { "12", "not an amount", 12m, 12.0, double.NaN })
        {
            var error = Assert.Throws<ArgumentOutOfRangeException>(() => Call(amount, "MXN", options, null));
            Assert.Equal("options", error.ParamName);
            Assert.Throws<ArgumentOutOfRangeException>(() => TryCall(amount, "MXN", options, MoneyForm.Sunat, out _));
        }
    }

    [Fact]
    public void NullArgumentsAreArgumentNullExceptions()
    {
        Assert.Throws<ArgumentNullException>(() => Speller.SpellMoney((string)null!, "MXN"));
        Assert.Throws<ArgumentNullException>(() => Speller.SpellMoney("1", null!));
        Assert.Throws<ArgumentNullException>(() => Speller.SpellMoney(1.0, null!, MoneyOptions.None, MoneyForm.Con));
        Assert.Throws<ArgumentNullException>(() => Speller.TrySpellMoney((string)null!, "MXN", MoneyOptions.None, null, out _));
    }

    [Fact]
    public void CurrenciesAreTheLibrarysAndEachHasWords()
    {
        Assert.Contains("MXN", Speller.Currencies);
        Assert.Contains("PEN", Speller.Currencies);
        foreach (string code in Speller.Currencies)
            Assert.True(Speller.TrySpellMoney("1", code, MoneyOptions.None, null, out _), code);
        Assert.Equal(Speller.Currencies.Count, new HashSet<string>(Speller.Currencies).Count);
    }
}
