namespace Letrado
{
    // The library's limits that the wrapper needs for its buffers; a test
    // checks each against the headers.
    static class Limits
    {
        // LETRADO_MONEY_MAX_TEXT_SIZE: room for any text of the money, core, number,
        // ordinal and date calls, NUL included.
        public const int MaxTextSize = 2048;

        // LETRADO_CHEQUE_MAX_WIDTH and LETRADO_CHEQUE_MAX_LINES.
        public const int ChequeMaxWidth = 1000;
        public const int ChequeMaxLines = 20;

        // LETRADO_CHEQUE_LINES_SIZE: the room for any text ChequeLines gives,
        // its NUL included, from a text of textLength bytes on lines within
        // the bounds above.
        public static int ChequeLinesSize(int textLength, int firstWidth, int width, int lines)
        {
            return textLength + firstWidth + (lines - 1) * (width + 1) + 1;
        }

        // LETRADO_MONEY_UTF8: asked for on every money call.
        public const uint Utf8 = 4;

        // LETRADO_READ_CORE: the core form's words read back.
        public const uint ReadCore = 4096;

        // LETRADO_CAUSE_WORDS_DIFFER: CheckMoney's false.
        public const int WordsDiffer = 32;
    }
}
