namespace Letrado
{
    // The decimal text SpellMoney takes, -?[0-9]+(\.[0-9]+)?, read for the
    // causes of a NULL result.
    struct AmountText
    {
        public const int MaxLength = 100;

        readonly string integral;
        readonly string fraction;

        public AmountText(string text)
        {
            int start = text.Length > 0 && text[0] == '-' ? 1 : 0;
            int point = text.IndexOf('.');
            integral = (point < 0 ? text.Substring(start) : text.Substring(start, point - start)).TrimStart('0');
            fraction = point < 0 ? "" : text.Substring(point + 1).TrimEnd('0');
        }

        public static bool IsWellFormed(string text)
        {
            int i = text.Length > 0 && text[0] == '-' ? 1 : 0;
            int digits = CountDigits(text, i);
            if (digits == 0)
                return false;
            i += digits;
            if (i == text.Length)
                return true;
            return text[i] == '.' && CountDigits(text, i + 1) > 0 && i + 1 + CountDigits(text, i + 1) == text.Length;
        }

        static int CountDigits(string text, int from)
        {
            int i = from;
            while (i < text.Length && text[i] >= '0' && text[i] <= '9')
                i++;
            return i - from;
        }

        public bool HasFraction => fraction.Length > 0;

        // An integral part of 40 digits or more is 10^39 or more; one of 39
        // nines with cents reaches it when the cents round up (the library
        // said NULL, so they did).
        public bool RoundsToWordless =>
            integral.Length > 39 || (integral.Length == 39 && integral.Trim('9').Length == 0 && HasFraction);
    }
}
