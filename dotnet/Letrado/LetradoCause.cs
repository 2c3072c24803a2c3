namespace Letrado
{
    /// <summary>
    /// Why the library has no text for a call: its LETRADO_CAUSE_* codes, with the
    /// same values. <see cref="LetradoException.CauseName"/> and
    /// <see cref="LetradoException.CauseText"/> give the library's short name
    /// ("malformed-amount") and message for each.
    /// </summary>
    public enum LetradoCause
    {
        /// <summary>No failure: the call gives a text.</summary>
        None = 0,
        /// <summary>The amount text is not <c>-?[0-9]+(\.[0-9]+)?</c>, or a text holds U+0000.</summary>
        MalformedAmount = 1,
        /// <summary>The amount text is longer than the library reads.</summary>
        AmountTooLong = 2,
        /// <summary>The amount is NaN.</summary>
        NotANumber = 3,
        /// <summary>The amount is an infinity.</summary>
        Infinite = 4,
        /// <summary>The rounded integral part is 10^39 or more, beyond the last scale word.</summary>
        TooLarge = 5,
        /// <summary>The amount scaled by 10^places overflows.</summary>
        ScaledOverflow = 6,
        /// <summary>The currency is not a code the library knows (see <see cref="Speller.Currencies"/>).</summary>
        UnknownCurrency = 7,
        /// <summary>An option bit the call does not define.</summary>
        UndefinedOption = 8,
        /// <summary>A fractional amount with the bare number (currency "").</summary>
        FractionWithoutCurrency = 9,
        /// <summary>The form is longer than the library takes.</summary>
        FormTooLong = 10,
        /// <summary>The form holds a byte or character its encoding does not allow.</summary>
        FormEncoding = 11,
        /// <summary>The form names a field the library does not know.</summary>
        FormUnknownField = 12,
        /// <summary>The form names a field twice.</summary>
        FormRepeatedField = 13,
        /// <summary>The form lacks <c>{words}</c>, or has it inside brackets.</summary>
        FormWords = 14,
        /// <summary>A stray or nested bracket or brace in the form.</summary>
        FormBrackets = 15,
        /// <summary>The form asks for a noun or cents the currency does not have.</summary>
        FormCurrency = 16,
        /// <summary>Cents in words together with a form, which places the cents itself.</summary>
        FormCentsWords = 17,
        /// <summary>The cheque text is empty, or its blanks are not single ones between words.</summary>
        ChequeText = 18,
        /// <summary>A word is longer than the cheque line it falls on.</summary>
        ChequeWordTooLong = 19,
        /// <summary>The text needs more cheque lines than given.</summary>
        ChequeTooManyLines = 20,
        /// <summary>A width, a number of lines or a fill character out of range.</summary>
        ChequeLayout = 21,
        /// <summary>The text does not fit the buffer given to the library.</summary>
        BufferTooSmall = 22,
        /// <summary>The library could not allocate the text.</summary>
        OutOfMemory = 23,
        /// <summary>A form with no <c>{</c> that is none of the named forms (see <see cref="MoneyForm.Names"/>).</summary>
        UnknownFormName = 24,
        /// <summary>Places outside 0..20 for the core form's words.</summary>
        PlacesRange = 25,
        /// <summary>Two options that exclude each other (more than one letter case, or day-first with notarial).</summary>
        ConflictingOptions = 26,
        /// <summary>A number with more digits after the point than have words.</summary>
        TooManyDecimals = 27,
        /// <summary>An ordinal outside 1..9999.</summary>
        OrdinalRange = 28,
        /// <summary>Not a real day written YYYY-MM-DD.</summary>
        MalformedDate = 29,
        /// <summary>Words that cannot be read back as an amount.</summary>
        UnreadableWords = 30,
        /// <summary>Words that name another currency's noun.</summary>
        WrongCurrency = 31,
        /// <summary>Words that read back to another amount than the figures.</summary>
        WordsDiffer = 32,
    }
}
