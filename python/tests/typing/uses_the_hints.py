"""A program typed against the installed package: mypy --strict must pass
it, which it does only when the package's hints reach it (py.typed)."""
import datetime
from decimal import Decimal
from typing import List, Mapping, Optional, Tuple

import letrado


def cheque(amount: Decimal) -> List[str]:
    try:
        words = letrado.spell_money(amount, "MXN", upper=True, form="mx", un_mil=True, ascii=False)
        return letrado.cheque_lines(words, 40, lines=2, first_width=30, fill="*")
    except letrado.SpellError as error:
        cause: str = error.cause
        return [cause, str(error.amount), str(error.currency)]


words: str = letrado.spell(1234.56, 2) + letrado.spell(7) + cheque(Decimal("1.50"))[0]
also: str = letrado.spell_money("1", "") + letrado.spell_money(2, "") + letrado.spell_money(3.5, "USD")
problem: ValueError = letrado.SpellError(1.0, letrado.Cause.INFINITE)
unfilled: List[str] = letrado.cheque_lines("MIL PESOS", 20, fill=None)
codes: Tuple[str, ...] = letrado.CURRENCIES
forms: Mapping[str, str] = letrado.FORMS
same: bool = letrado.SpellError(1e39, "too-large").cause == letrado.Cause.TOO_LARGE
exact: str = letrado.spell("118.50", 20) + letrado.spell(Decimal("0.285")) + letrado.spell(5, 0)
number: str = letrado.spell_number("21.21", feminine=True) + letrado.spell_number(Decimal("3.50"))
ordinal: str = letrado.spell_ordinal(21, feminine=True, apocope=False) + letrado.spell_ordinal("13")
date: str = letrado.spell_date(datetime.date(2025, 3, 15), notarial=True) + letrado.spell_date("2025-05-01")
titled: str = letrado.spell_money("1500", "MXN", title=True) + letrado.spell_money(5, "MXN", capitalize=True)
read: Decimal = letrado.read_money("mil pesos 00/100 M.N.", "MXN")
agrees: bool = letrado.check_money(Decimal("1000"), "MXN", "mil pesos 00/100 M.N.", core=False)
place: Optional[int] = letrado.SpellError("x", "unreadable-words", "MXN", "at 0", 0).where
