using System;
using System.Collections.Generic;
using Letrado;
using Xunit;

// SpellNumber, SpellOrdinal and SpellDate: the library's words, each option
// its bit, each refusal the library's cause.
public class WordsTests
{
    public static IEnumerable<object[]> Numbers => new[]
    {
        // number (string or decimal), options, text
        new object[] { "21", MoneyOptions.None, "veintiuno" },
        new object[] { "21", MoneyOptions.Apocope, "veintiún" },
        new object[] { "21.21", MoneyOptions.Feminine, "veintiuna coma veintiuno" },
        new object[] { 3.50m, MoneyOptions.None, "tres coma cincuenta" },
        new object[] { "3.05", MoneyOptions.DecimalPoint, "tres punto cero cinco" },
        new object[] { 1000m, MoneyOptions.UnMil | MoneyOptions.Capitalize, "Un mil" },
        new object[] { "22", MoneyOptions.Ascii | MoneyOptions.Upper, "VEINTIDOS" },
        new object[] { "1500.5", MoneyOptions.Title, "Mil Quinientos Coma Cinco" },
    };

    [Theory]
    [MemberData(nameof(Numbers))]
    public void SpellsNumbers(object number, MoneyOptions options, string text)
    {
        string got = number is decimal exact ? Speller.SpellNumber(exact, options) : Speller.SpellNumber((string)number, options);
        Assert.Equal(text, got);
        bool tried = number is decimal d ? Speller.TrySpellNumber(d, options, out string? again)
            : Speller.TrySpellNumber((string)number, options, out again);
        Assert.True(tried);
        Assert.Equal(text, again);
    }

    [Theory]
    [InlineData(1, MoneyOptions.None, "primero")]
    [InlineData(1, MoneyOptions.Apocope, "primer")]
    [InlineData(13, MoneyOptions.Apocope, "decimotercer")]
    [InlineData(21, MoneyOptions.Feminine, "vigesimoprimera")]
    [InlineData(2345, MoneyOptions.None, "dosmilésimo tricentésimo cuadragésimo quinto")]
    [InlineData(31, MoneyOptions.Title, "Trigésimo Primero")]
    public void SpellsOrdinals(int number, MoneyOptions options, string text)
    {
        Assert.Equal(text, Speller.SpellOrdinal(number, options));
        Assert.True(Speller.TrySpellOrdinal(number, options, out string? again));
        Assert.Equal(text, again);
    }

    [Fact]
    public void SpellsDates()
    {
        Assert.Equal("quince de marzo de dos mil veinticinco", Speller.SpellDate("2025-03-15"));
        Assert.Equal("primero de mayo de dos mil veinticinco", Speller.SpellDate(new DateTime(2025, 5, 1, 23, 59, 0), MoneyOptions.DayFirst));
        Assert.Equal("al primer día del mes de enero del año un mil uno",
            Speller.SpellDate(new DateTime(1001, 1, 1), MoneyOptions.Notarial | MoneyOptions.UnMil));
        Assert.Equal("Uno de Enero de Uno", Speller.SpellDate(DateTime.MinValue, MoneyOptions.Title));
        Assert.True(Speller.TrySpellDate(DateTime.MaxValue, MoneyOptions.Upper, out string? last));
        Assert.StartsWith("TREINTA Y UNO DE DICIEMBRE DE NUEVE MIL", last);
    }

#if LETRADO_DATEONLY
    // DateOnly is .NET 6's: the .NET Standard build has no such overload.
    [Fact]
    public void SpellsDateOnly()
    {
        Assert.Equal("a los veintiún días del mes de marzo del año dos mil veinticinco",
            Speller.SpellDate(new DateOnly(2025, 3, 21), MoneyOptions.Notarial));
        Assert.True(Speller.TrySpellDate(new DateOnly(1, 1, 1), MoneyOptions.DayFirst, out string? first));
        Assert.Equal("primero de enero de uno", first);
    }
#endif

    public static IEnumerable<object[]> Refused => new[]
    {
        // call, argument, options, cause, the parameter at fault
        new object[] { "number", "1e3", MoneyOptions.None, LetradoCause.MalformedAmount, "number" },
        new object[] { "number", new string('1', 101), MoneyOptions.None, LetradoCause.AmountTooLong, "number" },
        new object[] { "number", "1" + new string('0', 39), MoneyOptions.None, LetradoCause.TooLarge, "number" },
        new object[] { "number", "0." + new string('1', 39), MoneyOptions.None, LetradoCause.TooManyDecimals, "number" },
        new object[] { "number", "5\0", MoneyOptions.None, LetradoCause.MalformedAmount, "number" },
        new object[] { "number", "5", MoneyOptions.Upper | MoneyOptions.Capitalize, LetradoCause.ConflictingOptions, "options" },
        new object[] { "number", "5", MoneyOptions.DayFirst, LetradoCause.UndefinedOption, "options" },
        new object[] { "ordinal", 0, MoneyOptions.None, LetradoCause.OrdinalRange, "number" },
        new object[] { "ordinal", 10000, MoneyOptions.None, LetradoCause.OrdinalRange, "number" },
        new object[] { "ordinal", -1, MoneyOptions.None, LetradoCause.MalformedAmount, "number" },
        new object[] { "ordinal", 5, MoneyOptions.CentsInWords, LetradoCause.UndefinedOption, "options" },
        new object[] { "date", "2025-02-29", MoneyOptions.None, LetradoCause.MalformedDate, "date" },
        new object[] { "date", "2025-3-15", MoneyOptions.None, LetradoCause.MalformedDate, "date" },
        new object[] { "date", "2025-03-15", MoneyOptions.DayFirst | MoneyOptions.Notarial, LetradoCause.ConflictingOptions, "options" },
    };

    [Theory]
    [MemberData(nameof(Refused))]
    public void ThrowsTheLibrarysCause(string call, object argument, MoneyOptions options, LetradoCause cause, string parameter)
    {
        Func<string> run = call == "number" ? () => Speller.SpellNumber((string)argument, options)
            : call == "ordinal" ? () => Speller.SpellOrdinal((int)argument, options)
            : () => Speller.SpellDate((string)argument, options);
        var error = Assert.Throws<LetradoException>(run);
        Assert.Equal((cause, parameter), (error.Cause, error.ParamName));
        Assert.Equal(HeaderFacts.CauseNames[(int)cause], error.CauseName);
        Assert.Contains(error.CauseText, error.Message);
        bool tried = call == "number" ? Speller.TrySpellNumber((string)argument, options, out string? text)
            : call == "ordinal" ? Speller.TrySpellOrdinal((int)argument, options, out text)
            : Speller.TrySpellDate((string)argument, options, out text);
        Assert.False(tried);
        Assert.Null(text);
    }

    [Fact]
    public void NullsAndUndefinedBitsAreTheWrappersOwn()
    {
        Assert.Throws<ArgumentNullException>(() => Speller.SpellNumber((string)null!));
        Assert.Throws<ArgumentNullException>(() => Speller.SpellDate((string)null!));
        Assert.Throws<ArgumentOutOfRangeException>(() => Speller.SpellOrdinal(5, (MoneyOptions)4));
    }
}
