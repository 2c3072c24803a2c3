using System;
using System.Collections.Generic;
using System.Diagnostics.CodeAnalysis;
using System.Globalization;
using System.Runtime.CompilerServices;

// The texts come into buffers on the stack that the library fills: zeroing
// them first would only cost time.
[module: SkipLocalsInit]

namespace Letrado
{
    /// <summary>
    /// Spells an amount of money in Spanish words, through the native letrado
    /// library this package carries (letrado.dll and letrado_money.dll on
    /// Windows, libletrado.so and libletrado_money.so on Linux).
    /// </summary>
    /// <remarks>
    /// Every method returns the whole text, or throws <see cref="LetradoException"/>
    /// with the library's cause when the library has none; the <c>Try</c> methods
    /// return false instead. Null arguments throw <see cref="ArgumentNullException"/>
    /// and undefined <see cref="MoneyOptions"/> bits <see cref="ArgumentOutOfRangeException"/>,
    /// from every method. A text holding U+0000 or a lone surrogate is refused with the
    /// library's cause for that argument (<see cref="LetradoCause.MalformedAmount"/> for an
    /// amount, <see cref="LetradoCause.UnknownCurrency"/> for a currency,
    /// <see cref="LetradoCause.FormEncoding"/> for a form, <see cref="LetradoCause.ChequeText"/>
    /// for a cheque's text), never cut short. The methods keep no state and may be called
    /// from any number of threads.
    /// </remarks>
    public static unsafe class Speller
    {
        /// <summary>The most places the core form has: more, or fewer than 0, throw
        /// <see cref="LetradoException"/> (<see cref="LetradoCause.PlacesRange"/>).</summary>
        public const int MaxPlaces = 20;

        const MoneyOptions DefinedOptions = MoneyOptions.Upper | MoneyOptions.CentsInWords | MoneyOptions.UnMil |
            MoneyOptions.Ascii | MoneyOptions.Feminine | MoneyOptions.Apocope | MoneyOptions.Capitalize |
            MoneyOptions.Title | MoneyOptions.DecimalPoint | MoneyOptions.DayFirst | MoneyOptions.Notarial;

        // Arguments longer than this, in UTF-8 at its widest, are copied to
        // the heap rather than the stack.
        const int StackArguments = 1024;

        /// <summary>
        /// The currency codes the library knows, in its order ("MXN", "USD", "EUR", ...),
        /// as the library itself lists them.
        /// </summary>
        public static IReadOnlyList<string> Currencies => CurrencyList.Codes;

        static class CurrencyList
        {
            public static readonly IReadOnlyList<string> Codes =
                Array.AsReadOnly(WireText.FromStatic(Native.LetradoMoneyCurrencies()).Split(' '));
        }

        /// <summary>
        /// The core form's words for <paramref name="amount"/> rounded half up, as a
        /// double, to <paramref name="places"/> decimal places (0 to 20), as the
        /// library's TranslateNumberToWords rounds it: the integral part in words,
        /// with "menos " in front of a negative amount, and the fraction as digits
        /// over a power of ten.
        /// </summary>
        /// <example><c>Speller.Spell(123456.78, 2)</c> is
        /// "ciento veintitrés mil cuatrocientos cincuenta y seis 78 / 100";
        /// <c>Speller.Spell(0.285, 2)</c> is "cero 28 / 100", since the double is just
        /// below 0.285 (<see cref="Spell(decimal, int)"/> is exact).</example>
        /// <exception cref="LetradoException">Places outside 0..20, NaN, an infinity, an
        /// integral part of 10^39 or more, or an overflow of the scaled amount.</exception>
        public static string Spell(double amount, int places)
        {
            return SpellText(amount, places, out LetradoCause cause) ??
                throw LetradoException.ForDouble(cause, amount, null);
        }

        /// <summary><see cref="Spell(double, int)"/>, giving false rather than throwing when the library
        /// has no text.</summary>
        public static bool TrySpell(double amount, int places, [NotNullWhen(true)] out string? text)
        {
            text = SpellText(amount, places, out _);
            return text != null;
        }

        /// <summary>
        /// The same words for the exact decimal text <paramref name="amount"/>
        /// (<c>-?[0-9]+(\.[0-9]+)?</c>, at most 100 characters), rounded half up exactly
        /// in decimal (the library's SpellDecimal): the digits typed are the digits
        /// spelled.
        /// </summary>
        /// <example><c>Speller.Spell("118.5", 20)</c> is
        /// "ciento dieciocho 50000000000000000000 / 100000000000000000000", where the
        /// double 118.5 gives "49999999999999475712".</example>
        /// <exception cref="ArgumentNullException">A null amount.</exception>
        /// <exception cref="LetradoException">Places outside 0..20, malformed or over-long
        /// text, or an integral part of 10^39 or more.</exception>
        public static string Spell(string amount, int places)
        {
            return DecimalText(amount, places, out LetradoCause cause) ??
                throw LetradoException.ForText(cause, amount);
        }

        /// <summary>The same for a decimal, taken exactly with its scale.</summary>
        /// <example><c>Speller.Spell(0.285m, 2)</c> is "cero 29 / 100".</example>
        public static string Spell(decimal amount, int places)
        {
            return Spell(Digits(amount), places);
        }

        /// <summary><see cref="Spell(string, int)"/>, giving false rather than throwing
        /// when the library has no text.</summary>
        public static bool TrySpell(string amount, int places, [NotNullWhen(true)] out string? text)
        {
            text = DecimalText(amount, places, out _);
            return text != null;
        }

        /// <summary><see cref="Spell(decimal, int)"/>, giving false rather than throwing
        /// when the library has no text.</summary>
        public static bool TrySpell(decimal amount, int places, [NotNullWhen(true)] out string? text)
        {
            return TrySpell(Digits(amount), places, out text);
        }

        static string? DecimalText(string amount, int places, out LetradoCause cause)
        {
            if (amount == null)
                throw new ArgumentNullException(nameof(amount));
            int room = WireText.Room(amount);
            byte[]? heap = room > StackArguments ? new byte[room] : null;
            byte* stack = stackalloc byte[heap == null ? room : 0];
            byte* buffer = stackalloc byte[Limits.MaxTextSize];
            fixed (byte* pinned = heap)
            {
                byte* next = heap == null ? stack : pinned;
                byte* amountBytes = WireText.Put(amount, ref next, room);
                int length = Native.LetradoSpellDecimalInto(buffer, Limits.MaxTextSize, amountBytes, places);
                if (length < 0)
                {
                    cause = (LetradoCause)(-length);
                    return null;
                }
                cause = LetradoCause.None;
                return WireText.FromLatin1(buffer, length);
            }
        }

        static string? SpellText(double amount, int places, out LetradoCause cause)
        {
            byte* buffer = stackalloc byte[Limits.MaxTextSize];
            int length = Native.LetradoSpellInto(buffer, Limits.MaxTextSize, amount, places);
            if (length < 0)
            {
                cause = (LetradoCause)(-length);
                return null;
            }
            cause = LetradoCause.None;
            return WireText.FromLatin1(buffer, length);
        }

        /// <summary>
        /// An amount of money in words with its currency, as cheques print it, from
        /// the exact decimal text <paramref name="amount"/>
        /// (<c>-?[0-9]+(\.[0-9]+)?</c>: no blanks, '+', exponent, separators or
        /// decimal comma; at most 100 characters), rounded half up in decimal to the
        /// currency's places.
        /// </summary>
        /// <param name="amount">The amount as decimal text, such as "123456.78".</param>
        /// <param name="currency">An upper-case ISO 4217 code of <see cref="Currencies"/>,
        /// or "" for the bare number, which must then be whole.</param>
        /// <param name="options">Upper case, cents in words, "un mil", no accents.</param>
        /// <example><c>Speller.SpellMoney("123456.78", "MXN")</c> is
        /// "ciento veintitrés mil cuatrocientos cincuenta y seis pesos 78/100 M.N.".</example>
        /// <exception cref="ArgumentNullException">A null amount or currency.</exception>
        /// <exception cref="ArgumentOutOfRangeException">An undefined option bit.</exception>
        /// <exception cref="LetradoException">A malformed or over-long amount text, an
        /// unknown currency, a fractional amount with the bare number, a rounded
        /// integral part of 10^39 or more: the library's cause.</exception>
        public static string SpellMoney(string amount, string currency, MoneyOptions options = MoneyOptions.None)
        {
            return SpellMoney(amount, currency, options, null);
        }

        /// <summary>
        /// The same laid out by <paramref name="form"/>: one of <see cref="MoneyForm"/>'s
        /// named forms, or a template of your own; null or "" is the layout above.
        /// </summary>
        /// <example><c>Speller.SpellMoney("118.50", "PEN", MoneyOptions.Upper, MoneyForm.Sunat)</c>
        /// is "CIENTO DIECIOCHO CON 50/100 SOLES".</example>
        /// <exception cref="LetradoException">Also a form the library refuses
        /// (<see cref="LetradoCause.FormUnknownField"/> and the other form causes).</exception>
        public static string SpellMoney(string amount, string currency, MoneyOptions options, string? form)
        {
            if (amount == null)
                throw new ArgumentNullException(nameof(amount));
            return MoneyText(amount, 0, currency, options, form, out LetradoCause cause) ??
                throw LetradoException.ForMoney(cause, amount, currency);
        }

        /// <summary>The same for a decimal, taken exactly with its scale ("1.50").</summary>
        /// <example><c>Speller.SpellMoney(0.285m, "MXN")</c> is "cero pesos 29/100 M.N.".</example>
        public static string SpellMoney(decimal amount, string currency, MoneyOptions options = MoneyOptions.None)
        {
            return SpellMoney(Digits(amount), currency, options, null);
        }

        /// <summary>The same for a decimal, laid out by <paramref name="form"/>.</summary>
        public static string SpellMoney(decimal amount, string currency, MoneyOptions options, string? form)
        {
            return SpellMoney(Digits(amount), currency, options, form);
        }

        /// <summary>
        /// The same for a double, which stands for the decimal its shortest
        /// round-trip digits denote: 0.285 is 0.285, 1e21 is 10^21.
        /// </summary>
        /// <exception cref="LetradoException">Also NaN and the infinities.</exception>
        public static string SpellMoney(double amount, string currency, MoneyOptions options = MoneyOptions.None)
        {
            return SpellMoney(amount, currency, options, null);
        }

        /// <summary>The same for a double, laid out by <paramref name="form"/>.</summary>
        public static string SpellMoney(double amount, string currency, MoneyOptions options, string? form)
        {
            return MoneyText(null, amount, currency, options, form, out LetradoCause cause) ??
                throw LetradoException.ForDouble(cause, amount, currency);
        }

        /// <summary><see cref="SpellMoney(string, string, MoneyOptions, string)"/>, giving
        /// false rather than throwing when the library has no text.</summary>
        public static bool TrySpellMoney(string amount, string currency, MoneyOptions options, string? form,
            [NotNullWhen(true)] out string? text)
        {
            if (amount == null)
                throw new ArgumentNullException(nameof(amount));
            text = MoneyText(amount, 0, currency, options, form, out _);
            return text != null;
        }

        /// <summary><see cref="SpellMoney(decimal, string, MoneyOptions, string)"/>, giving
        /// false rather than throwing when the library has no text.</summary>
        public static bool TrySpellMoney(decimal amount, string currency, MoneyOptions options, string? form,
            [NotNullWhen(true)] out string? text)
        {
            return TrySpellMoney(Digits(amount), currency, options, form, out text);
        }

        /// <summary><see cref="SpellMoney(double, string, MoneyOptions, string)"/>, giving
        /// false rather than throwing when the library has no text.</summary>
        public static bool TrySpellMoney(double amount, string currency, MoneyOptions options, string? form,
            [NotNullWhen(true)] out string? text)
        {
            text = MoneyText(null, amount, currency, options, form, out _);
            return text != null;
        }

        // A decimal's invariant text is plain digits, never an exponent.
        static string Digits(decimal amount)
        {
            return amount.ToString(CultureInfo.InvariantCulture);
        }

        // The money text of amountText, or of amount when that is null; null
        // with the cause when there is none.
        static string? MoneyText(string? amountText, double amount, string currency, MoneyOptions options,
            string? form, out LetradoCause cause)
        {
            if (currency == null)
                throw new ArgumentNullException(nameof(currency));
            if ((options & ~DefinedOptions) != 0)
                throw new ArgumentOutOfRangeException(nameof(options), options, "not a combination of MoneyOptions");
            int amountRoom = WireText.Room(amountText), currencyRoom = WireText.Room(currency);
            int formRoom = WireText.Room(form);
            int room = amountRoom + currencyRoom + formRoom;
            byte[]? heap = room > StackArguments ? new byte[room] : null;
            byte* stack = stackalloc byte[heap == null ? room : 0];
            byte* buffer = stackalloc byte[Limits.MaxTextSize];
            fixed (byte* pinned = heap)
            {
                byte* next = heap == null ? stack : pinned;
                byte* amountBytes = amountText == null ? null : WireText.Put(amountText, ref next, amountRoom);
                byte* currencyBytes = WireText.Put(currency, ref next, currencyRoom);
                byte* formBytes = form == null ? null : WireText.Put(form, ref next, formRoom);
                uint bits = (uint)options | Limits.Utf8;
                int length = amountText == null
                    ? Native.LetradoSpellMoneyDoubleInto(buffer, Limits.MaxTextSize, amount, currencyBytes, bits,
                        formBytes)
                    : Native.LetradoSpellMoneyInto(buffer, Limits.MaxTextSize, amountBytes, currencyBytes, bits,
                        formBytes);
                if (length < 0)
                {
                    cause = (LetradoCause)(-length);
                    return null;
                }
                cause = LetradoCause.None;
                return WireText.FromUtf8(buffer, length);
            }
        }

        /// <summary>
        /// A plain number in words, as contracts write rates and quantities, from its exact
        /// decimal text <paramref name="number"/> (<c>-?[0-9]+(\.[0-9]+)?</c>, below 10^39, at
        /// most 38 decimals; the fraction's zeros kept): the library's SpellNumber.
        /// </summary>
        /// <param name="number">The number as decimal text, such as "12.5".</param>
        /// <param name="options"><see cref="MoneyOptions.Feminine"/>, <see cref="MoneyOptions.Apocope"/>,
        /// <see cref="MoneyOptions.DecimalPoint"/>, <see cref="MoneyOptions.UnMil"/>, and the letter
        /// cases and <see cref="MoneyOptions.Ascii"/>.</param>
        /// <example><c>Speller.SpellNumber("21.21", MoneyOptions.Feminine)</c> is
        /// "veintiuna coma veintiuno"; <c>Speller.SpellNumber("3.05")</c> "tres coma cero cinco".</example>
        /// <exception cref="ArgumentNullException">A null number.</exception>
        /// <exception cref="LetradoException">Malformed or over-long text, 10^39 or more, too many
        /// decimals, an option the call does not take or two that exclude each other.</exception>
        public static string SpellNumber(string number, MoneyOptions options = MoneyOptions.None)
        {
            return Words(Kind.Number, number, options, out LetradoCause cause) ??
                throw LetradoException.ForWords(cause, number, nameof(number));
        }

        /// <summary>The same for a decimal, with its scale: 3.50m is "tres coma cincuenta".</summary>
        public static string SpellNumber(decimal number, MoneyOptions options = MoneyOptions.None)
        {
            return SpellNumber(Digits(number), options);
        }

        /// <summary><see cref="SpellNumber(string, MoneyOptions)"/>, giving false rather than
        /// throwing when the library has no text.</summary>
        public static bool TrySpellNumber(string number, MoneyOptions options, [NotNullWhen(true)] out string? text)
        {
            text = Words(Kind.Number, number, options, out _);
            return text != null;
        }

        /// <summary><see cref="SpellNumber(decimal, MoneyOptions)"/>, giving false rather than
        /// throwing when the library has no text.</summary>
        public static bool TrySpellNumber(decimal number, MoneyOptions options, [NotNullWhen(true)] out string? text)
        {
            return TrySpellNumber(Digits(number), options, out text);
        }

        /// <summary>
        /// An ordinal from 1 to 9999 in words, as clauses and sessions are numbered: the
        /// library's SpellOrdinal.
        /// </summary>
        /// <param name="number">The ordinal's number, 1 to 9999.</param>
        /// <param name="options"><see cref="MoneyOptions.Feminine"/>, <see cref="MoneyOptions.Apocope"/>,
        /// and the letter cases and <see cref="MoneyOptions.Ascii"/>.</param>
        /// <example><c>Speller.SpellOrdinal(21, MoneyOptions.Feminine)</c> is "vigesimoprimera";
        /// <c>Speller.SpellOrdinal(13, MoneyOptions.Apocope)</c> "decimotercer".</example>
        /// <exception cref="LetradoException">0, a negative number or 10 000 and above
        /// (<see cref="LetradoCause.OrdinalRange"/> or <see cref="LetradoCause.MalformedAmount"/>),
        /// an option the call does not take or two that exclude each other.</exception>
        public static string SpellOrdinal(int number, MoneyOptions options = MoneyOptions.None)
        {
            string digits = number.ToString(CultureInfo.InvariantCulture);
            return Words(Kind.Ordinal, digits, options, out LetradoCause cause) ??
                throw LetradoException.ForWords(cause, digits, nameof(number));
        }

        /// <summary><see cref="SpellOrdinal(int, MoneyOptions)"/>, giving false rather than
        /// throwing when the library has no text.</summary>
        public static bool TrySpellOrdinal(int number, MoneyOptions options, [NotNullWhen(true)] out string? text)
        {
            text = Words(Kind.Ordinal, number.ToString(CultureInfo.InvariantCulture), options, out _);
            return text != null;
        }

        /// <summary>
        /// A day in words, from exactly <c>YYYY-MM-DD</c> (a real day of the Gregorian calendar,
        /// years 1 to 9999): the library's SpellDate.
        /// </summary>
        /// <param name="isoDate">The day as <c>YYYY-MM-DD</c>, such as "2025-03-15".</param>
        /// <param name="options"><see cref="MoneyOptions.DayFirst"/>, <see cref="MoneyOptions.Notarial"/>,
        /// <see cref="MoneyOptions.UnMil"/> (the year), and the letter cases and
        /// <see cref="MoneyOptions.Ascii"/>.</param>
        /// <example><c>Speller.SpellDate("2025-03-15")</c> is "quince de marzo de dos mil veinticinco";
        /// with <see cref="MoneyOptions.Notarial"/>, "a los quince días del mes de marzo del año dos mil
        /// veinticinco".</example>
        /// <exception cref="ArgumentNullException">A null date.</exception>
        /// <exception cref="LetradoException">A text that is not a day
        /// (<see cref="LetradoCause.MalformedDate"/>), an option the call does not take or two
        /// that exclude each other.</exception>
        public static string SpellDate(string isoDate, MoneyOptions options = MoneyOptions.None)
        {
            return Words(Kind.Date, isoDate, options, out LetradoCause cause) ??
                throw LetradoException.ForWords(cause, isoDate, "date");
        }

        /// <summary>The same for the day of a <see cref="DateTime"/>; its time and kind are not read.</summary>
        public static string SpellDate(DateTime date, MoneyOptions options = MoneyOptions.None)
        {
            return SpellDate(IsoDay(date), options);
        }

        /// <summary><see cref="SpellDate(string, MoneyOptions)"/>, giving false rather than
        /// throwing when the library has no text.</summary>
        public static bool TrySpellDate(string isoDate, MoneyOptions options, [NotNullWhen(true)] out string? text)
        {
            text = Words(Kind.Date, isoDate, options, out _);
            return text != null;
        }

        /// <summary><see cref="SpellDate(DateTime, MoneyOptions)"/>, giving false rather than
        /// throwing when the library has no text.</summary>
        public static bool TrySpellDate(DateTime date, MoneyOptions options, [NotNullWhen(true)] out string? text)
        {
            return TrySpellDate(IsoDay(date), options, out text);
        }

#if NET6_0_OR_GREATER
        /// <summary>The same for a <see cref="DateOnly"/>.</summary>
        public static string SpellDate(DateOnly date, MoneyOptions options = MoneyOptions.None)
        {
            return SpellDate(date.ToString("yyyy-MM-dd", CultureInfo.InvariantCulture), options);
        }

        /// <summary><see cref="SpellDate(DateOnly, MoneyOptions)"/>, giving false rather than
        /// throwing when the library has no text.</summary>
        public static bool TrySpellDate(DateOnly date, MoneyOptions options, [NotNullWhen(true)] out string? text)
        {
            return TrySpellDate(date.ToString("yyyy-MM-dd", CultureInfo.InvariantCulture), options, out text);
        }
#endif

        static string IsoDay(DateTime date)
        {
            return date.ToString("yyyy-MM-dd", CultureInfo.InvariantCulture);
        }

        enum Kind
        {
            Number,
            Ordinal,
            Date,
        }

        // The words of a number, an ordinal or a date, in UTF-8; null with the
        // cause when there are none.
        static string? Words(Kind kind, string text, MoneyOptions options, out LetradoCause cause)
        {
            if (text == null)
                throw new ArgumentNullException(kind == Kind.Date ? "date" : "number");
            if ((options & ~DefinedOptions) != 0)
                throw new ArgumentOutOfRangeException(nameof(options), options, "not a combination of MoneyOptions");
            int room = WireText.Room(text);
            byte[]? heap = room > StackArguments ? new byte[room] : null;
            byte* stack = stackalloc byte[heap == null ? room : 0];
            byte* buffer = stackalloc byte[Limits.MaxTextSize];
            fixed (byte* pinned = heap)
            {
                byte* next = heap == null ? stack : pinned;
                byte* textBytes = WireText.Put(text, ref next, room);
                uint bits = (uint)options | Limits.Utf8;
                int length = kind == Kind.Number
                    ? Native.LetradoSpellNumberInto(buffer, Limits.MaxTextSize, textBytes, bits)
                    : kind == Kind.Ordinal
                    ? Native.LetradoSpellOrdinalInto(buffer, Limits.MaxTextSize, textBytes, bits)
                    : Native.LetradoSpellDateInto(buffer, Limits.MaxTextSize, textBytes, bits);
                if (length < 0)
                {
                    cause = (LetradoCause)(-length);
                    return null;
                }
                cause = LetradoCause.None;
                return WireText.FromUtf8(buffer, length);
            }
        }

        /// <summary>
        /// The exact amount an amount line says, read back from its words by the library's
        /// LetradoReadMoney, with the currency's places: everything the library writes for the
        /// currency (any form, letter case or option, with or without accents, a cheque's fill)
        /// and the usual ways people write the same ("VEINTE Y 50/100 SOLES", "un mil").
        /// </summary>
        /// <param name="text">The amount line.</param>
        /// <param name="currency">A code of <see cref="Currencies"/>, or "" for the bare whole
        /// number (or, with <paramref name="core"/>, the core form).</param>
        /// <param name="core">With the currency "", read the core form's words
        /// (<see cref="Spell(double, int)"/>'s, whose "trillón" is 10^15) instead.</param>
        /// <example><c>Speller.ReadMoney("MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.", "MXN")</c>
        /// is 1234.56m.</example>
        /// <exception cref="ArgumentNullException">A null text or currency.</exception>
        /// <exception cref="LetradoException">A line that cannot be read
        /// (<see cref="LetradoCause.UnreadableWords"/>, <see cref="LetradoCause.WrongCurrency"/>,
        /// with <see cref="LetradoException.Where"/>), an unknown currency, an empty text, 10^39
        /// or more.</exception>
        /// <exception cref="OverflowException">An amount a decimal does not hold exactly (more
        /// than 28 digits): <see cref="ReadMoneyText(string, string, bool)"/> gives its digits.</exception>
        public static decimal ReadMoney(string text, string currency, bool core = false)
        {
            string digits = ReadMoneyText(text, currency, core);
            return ExactDecimal(digits) ??
                throw new OverflowException("letrado: " + digits + " is more than a decimal holds exactly");
        }

        /// <summary><see cref="ReadMoney(string, string, bool)"/> as decimal text, such as
        /// "1234.56" (CLP, PYG and the bare number "1234"), for any amount below 10^39.</summary>
        public static string ReadMoneyText(string text, string currency, bool core = false)
        {
            return Reading(text, currency, core, out LetradoCause cause, out int? where) ??
                throw LetradoException.ForReading(cause, "read", text, currency, where,
                    cause == LetradoCause.MalformedAmount ? nameof(text) : null);
        }

        /// <summary><see cref="ReadMoney(string, string, bool)"/>, giving false rather than
        /// throwing when the text cannot be read (or its amount is more than a decimal holds).</summary>
        public static bool TryReadMoney(string text, string currency, out decimal amount)
        {
            return TryReadMoney(text, currency, false, out amount);
        }

        /// <summary><see cref="ReadMoney(string, string, bool)"/> with <paramref name="core"/>,
        /// giving false rather than throwing.</summary>
        public static bool TryReadMoney(string text, string currency, bool core, out decimal amount)
        {
            decimal? read = ExactDecimal(Reading(text, currency, core, out _, out _));
            amount = read ?? 0m;
            return read != null;
        }

        /// <summary>
        /// Whether the amount line <paramref name="text"/> says exactly
        /// <paramref name="amount"/> (decimal text, rounded half up to the currency's places as
        /// <see cref="SpellMoney(string, string, MoneyOptions)"/> rounds it; with
        /// <paramref name="core"/>, compared at the text's own places): the library's
        /// LetradoCheckMoney. False when the words say another amount; on a cheque the words
        /// prevail.
        /// </summary>
        /// <example><c>Speller.CheckMoney("1234.56", "MXN", "mil doscientos treinta y cinco pesos 56/100 M.N.")</c>
        /// is false.</example>
        /// <exception cref="LetradoException">An amount or a text that cannot be read at all
        /// (with <see cref="LetradoException.Where"/> for the text), an unknown currency.</exception>
        public static bool CheckMoney(string amount, string currency, string text, bool core = false)
        {
            if (amount == null)
                throw new ArgumentNullException(nameof(amount));
            if (currency == null)
                throw new ArgumentNullException(nameof(currency));
            if (text == null)
                throw new ArgumentNullException(nameof(text));
            int amountRoom = WireText.Room(amount), currencyRoom = WireText.Room(currency);
            int textRoom = WireText.Room(text);
            int room = amountRoom + currencyRoom + textRoom;
            byte[]? heap = room > StackArguments ? new byte[room] : null;
            byte* stack = stackalloc byte[heap == null ? room : 0];
            fixed (byte* pinned = heap)
            {
                byte* next = heap == null ? stack : pinned;
                byte* amountBytes = WireText.Put(amount, ref next, amountRoom);
                byte* currencyBytes = WireText.Put(currency, ref next, currencyRoom);
                byte* textBytes = WireText.Put(text, ref next, textRoom);
                uint bits = Limits.Utf8 | (core ? Limits.ReadCore : 0);
                int cause = Native.LetradoCheckMoney(amountBytes, currencyBytes, textBytes, bits);
                if (cause == 0)
                    return true;
                if (cause == Limits.WordsDiffer)
                    return false;
                int? where = null;
                if ((LetradoCause)cause == LetradoCause.UnreadableWords || (LetradoCause)cause == LetradoCause.WrongCurrency)
                    Reading(text, currency, core, out _, out where);
                throw LetradoException.ForReading((LetradoCause)cause, "check " + amount + " against", text, currency,
                    where);
            }
        }

        /// <summary>The same for a decimal amount, taken exactly with its scale.</summary>
        public static bool CheckMoney(decimal amount, string currency, string text, bool core = false)
        {
            return CheckMoney(Digits(amount), currency, text, core);
        }

        // A reading as decimal text; null with the cause, and where a line
        // that cannot be read stops, when there is none.
        static string? Reading(string text, string currency, bool core, out LetradoCause cause, out int? where)
        {
            if (text == null)
                throw new ArgumentNullException(nameof(text));
            if (currency == null)
                throw new ArgumentNullException(nameof(currency));
            int textRoom = WireText.Room(text), currencyRoom = WireText.Room(currency);
            int room = textRoom + currencyRoom;
            byte[]? heap = room > StackArguments ? new byte[room] : null;
            byte* stack = stackalloc byte[heap == null ? room : 0];
            byte* buffer = stackalloc byte[Limits.MaxTextSize];
            fixed (byte* pinned = heap)
            {
                byte* next = heap == null ? stack : pinned;
                byte* textBytes = WireText.Put(text, ref next, textRoom);
                byte* currencyBytes = WireText.Put(currency, ref next, currencyRoom);
                int offset = -1;
                int length = Native.LetradoReadMoney(buffer, Limits.MaxTextSize, textBytes, currencyBytes,
                    Limits.Utf8 | (core ? Limits.ReadCore : 0), &offset);
                where = offset >= 0 ? WireText.CharsBefore(text, offset) : (int?)null;
                if (length < 0)
                {
                    cause = (LetradoCause)(-length);
                    return null;
                }
                cause = LetradoCause.None;
                return WireText.FromStatic(buffer);
            }
        }

        // The decimal of a reading's digits, when it holds them exactly.
        static decimal? ExactDecimal(string? digits)
        {
            if (digits == null || !decimal.TryParse(digits, NumberStyles.AllowLeadingSign | NumberStyles.AllowDecimalPoint,
                    CultureInfo.InvariantCulture, out decimal value))
                return null;
            return Digits(value) == digits ? value : (decimal?)null;
        }

        /// <summary>
        /// Lays <paramref name="text"/> (words with single blanks between them, such as
        /// <see cref="SpellMoney(string, string, MoneyOptions)"/>'s) out on a cheque's
        /// lines: greedily, never breaking a word, the first line at most
        /// <paramref name="firstWidth"/> characters (default <paramref name="width"/>) and
        /// the others at most <paramref name="width"/>. With a <paramref name="fill"/>
        /// (a printable ASCII character) each line is filled to its width after a
        /// blank, and unused lines are all fill, so that nobody can add to the amount;
        /// with null only the lines used are given, as they are.
        /// </summary>
        /// <param name="text">The words; widths count its characters (code points).</param>
        /// <param name="width">The width of every line but the first, 1 to 1000.</param>
        /// <param name="lines">The most lines, 1 to 20; with a fill, the lines given.</param>
        /// <param name="firstWidth">The first line's width, 1 to 1000, often shorter
        /// because a label is printed before it; null for <paramref name="width"/>.</param>
        /// <param name="fill">The fill character, or null for none ('\0' is refused with
        /// <see cref="LetradoCause.ChequeLayout"/>, as any other fill out of range).</param>
        /// <example><c>Speller.ChequeLines("MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.", 40, 2, 30)</c>
        /// is { "MIL DOSCIENTOS TREINTA Y *****", "CUATRO PESOS 56/100 M.N. ***************" }.</example>
        /// <exception cref="ArgumentNullException">A null text.</exception>
        /// <exception cref="LetradoException">The library's cause: a text that is not
        /// words with single blanks, a word longer than its line, more lines needed than
        /// <paramref name="lines"/>, or a width, number of lines or fill out of range.</exception>
        public static string[] ChequeLines(string text, int width, int lines = 1, int? firstWidth = null,
            char? fill = '*')
        {
            if (text == null)
                throw new ArgumentNullException(nameof(text));
            // The library's 0 is no fill, which a U+0000 must not silently be.
            if (fill == '\0')
                throw LetradoException.ForCheque(LetradoCause.ChequeLayout, text);
            int fillCode = fill ?? 0;
            int room = WireText.Room(text);
            byte[]? heap = room > StackArguments ? new byte[room] : null;
            byte* stack = stackalloc byte[heap == null ? room : 0];
            byte* buffer = stackalloc byte[Limits.MaxTextSize];
            fixed (byte* pinned = heap)
            {
                byte* next = heap == null ? stack : pinned;
                byte* textBytes = WireText.Put(text, ref next, room);
                int first = firstWidth ?? width;
                // The header's room for the lines, in one call; a layout out
                // of range is refused before any text is written, in whatever room.
                bool inRange = lines >= 1 && lines <= Limits.ChequeMaxLines && Math.Min(first, width) >= 1 &&
                    Math.Max(first, width) <= Limits.ChequeMaxWidth;
                int needed = inRange ? Limits.ChequeLinesSize((int)(next - textBytes) - 1, first, width, lines) : 0;
                if (needed > Limits.MaxTextSize)
                {
                    var large = new byte[needed];
                    fixed (byte* largeBuffer = large)
                    {
                        int laid = Native.LetradoChequeLinesInto(largeBuffer, needed, textBytes, Limits.Utf8, first, width,
                            lines, fillCode);
                        if (laid < 0)
                            throw LetradoException.ForCheque((LetradoCause)(-laid), text);
                        return WireText.FromUtf8(largeBuffer, laid).Split('\n');
                    }
                }
                int length = Native.LetradoChequeLinesInto(buffer, Limits.MaxTextSize, textBytes, Limits.Utf8, first,
                    width, lines, fillCode);
                if (length < 0)
                    throw LetradoException.ForCheque((LetradoCause)(-length), text);
                return WireText.FromUtf8(buffer, length).Split('\n');
            }
        }
    }
}
