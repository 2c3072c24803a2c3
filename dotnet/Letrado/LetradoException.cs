using System;
using System.Globalization;

namespace Letrado
{
    /// <summary>
    /// The library has no text for the arguments given: <see cref="Cause"/> says why,
    /// in the library's own words (<see cref="CauseName"/>, <see cref="CauseText"/>).
    /// </summary>
    public class LetradoException : ArgumentException
    {
        /// <summary>The library's cause.</summary>
        public LetradoCause Cause { get; }

        /// <summary>The library's short name of the cause, such as "malformed-amount".</summary>
        public string CauseName { get; }

        /// <summary>The library's message for the cause.</summary>
        public string CauseText { get; }

        /// <summary>The amount as given (a double in its round-trip digits); null for
        /// <see cref="Speller.ChequeLines"/>.</summary>
        public string? Amount { get; }

        /// <summary>For a line <see cref="Speller.ReadMoney(string, string, bool)"/> or
        /// <see cref="Speller.CheckMoney(string, string, string, bool)"/> cannot read
        /// (<see cref="LetradoCause.UnreadableWords"/>, <see cref="LetradoCause.WrongCurrency"/>):
        /// the index in the text of the first word at which it cannot go on (its length when it
        /// ends too soon); else null.</summary>
        public int? Where { get; }

        /// <summary>The currency as given; null for <see cref="Speller.Spell(double, int)"/> and
        /// <see cref="Speller.ChequeLines"/>.</summary>
        public string? Currency { get; }

        /// <summary>A failure for <paramref name="cause"/> of the call described by
        /// <paramref name="call"/>, naming the library's name and text of the cause.</summary>
        LetradoException(LetradoCause cause, string call, string? amount, string? currency, string name,
            string text, string? parameter, int? where = null)
            : base(call + (where == null ? "" : " (at " + where + ")") + ": " + text + " (" + name + ")", parameter)
        {
            Cause = cause;
            CauseName = name;
            CauseText = text;
            Amount = amount;
            Currency = currency;
            Where = where;
        }

        // The parameter is the one the cause speaks of, unless given.
        static unsafe LetradoException For(LetradoCause cause, string call, string? amount, string? currency,
            string? parameter = null)
        {
            return new LetradoException(cause, call, amount, currency,
                WireText.FromStatic(Native.LetradoCauseName((int)cause)),
                WireText.FromStatic(Native.LetradoCauseText((int)cause)), parameter ?? ParameterOf(cause));
        }

        internal static LetradoException ForMoney(LetradoCause cause, string amount, string currency)
        {
            return For(cause, "letrado has no text for " + Quote(amount) + " in " + Quote(currency), amount,
                currency);
        }

        internal static LetradoException ForDouble(LetradoCause cause, double amount, string? currency)
        {
            string digits = amount.ToString("R", CultureInfo.InvariantCulture);
            string call = "letrado has no text for " + digits + (currency == null ? "" : " in " + Quote(currency));
            return For(cause, call, digits, currency);
        }

        internal static LetradoException ForText(LetradoCause cause, string amount)
        {
            return For(cause, "letrado has no text for " + Quote(amount), amount, null);
        }

        // A number's, ordinal's or date's text, given as parameter.
        internal static LetradoException ForWords(LetradoCause cause, string text, string parameter)
        {
            string? fault = ParameterOf(cause) == "options" ? "options" : parameter;
            return For(cause, "letrado has no words for " + Quote(text), text, null, fault);
        }

        // A line that cannot be read or checked: the text is the amount the
        // exception names, and where its place.
        internal static unsafe LetradoException ForReading(LetradoCause cause, string doing, string text,
            string currency, int? where, string? parameter = null)
        {
            return new LetradoException(cause, "letrado cannot " + doing + " " + Quote(text) + " in " + Quote(currency),
                text, currency, WireText.FromStatic(Native.LetradoCauseName((int)cause)),
                WireText.FromStatic(Native.LetradoCauseText((int)cause)), parameter ?? ParameterOf(cause), where);
        }

        internal static LetradoException ForCheque(LetradoCause cause, string text)
        {
            return For(cause, "letrado cannot lay out " + Quote(text) + " on cheque lines", null, null);
        }

        internal static LetradoException ForFormName(LetradoCause cause, string name)
        {
            return For(cause, "letrado has no form named " + Quote(name), null, null, "name");
        }

        static string Quote(string text)
        {
            return "\"" + text.Replace("\0", "\\0") + "\"";
        }

        // The argument a cause speaks of, for ArgumentException.ParamName;
        // none for a layout out of range, which may be any of four.
        static string? ParameterOf(LetradoCause cause)
        {
            switch (cause)
            {
                case LetradoCause.UnknownCurrency:
                    return "currency";
                case LetradoCause.UndefinedOption:
                case LetradoCause.ConflictingOptions:
                case LetradoCause.FormCentsWords:
                    return "options";
                case LetradoCause.FormTooLong:
                case LetradoCause.FormEncoding:
                case LetradoCause.FormUnknownField:
                case LetradoCause.FormRepeatedField:
                case LetradoCause.FormWords:
                case LetradoCause.FormBrackets:
                case LetradoCause.FormCurrency:
                case LetradoCause.UnknownFormName:
                    return "form";
                case LetradoCause.ChequeText:
                case LetradoCause.ChequeWordTooLong:
                    return "text";
                case LetradoCause.ChequeTooManyLines:
                    return "lines";
                case LetradoCause.ChequeLayout:
                    return null;
                case LetradoCause.PlacesRange:
                    return "places";
                case LetradoCause.UnreadableWords:
                case LetradoCause.WrongCurrency:
                    return "text";
                default:
                    return "amount";
            }
        }
    }
}
