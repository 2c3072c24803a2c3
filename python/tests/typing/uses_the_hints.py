"""A program typed against the installed package: mypy --strict must pass
it, which it does only when the package's hints reach it (py.typed)."""
from decimal import Decimal

import letrado


def cheque(amount: Decimal) -> str:
    try:
        return letrado.spell_money(amount, "MXN", upper=True, cents_in_words=False)
    except letrado.SpellError as error:
        cause: str = error.cause
        return cause


words: str = letrado.spell(1234.56, 2) + letrado.spell(7) + cheque(Decimal("1.50"))
also: str = letrado.spell_money("1", "") + letrado.spell_money(2, "") + letrado.spell_money(3.5, "USD")
problem: ValueError = letrado.SpellError(1.0, "an infinity")
