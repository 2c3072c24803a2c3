"""Calls that the hints forbid: mypy must report each line marked below,
and nothing else."""
import letrado

letrado.spell(b"12.50")  # error: bytes amount
letrado.spell(12.5, 2.0)  # error: float places
letrado.spell_money(12.5, "MXN", True)  # error: upper is keyword-only
letrado.spell_money([1], "MXN")  # error: list amount
count: int = letrado.spell(1.0)  # error: str is not int
letrado.spell_money(1, "MXN", form=3)  # error: int form
letrado.cheque_lines("MIL PESOS", 20, 2)  # error: lines is keyword-only
letrado.cheque_lines("MIL PESOS", "20")  # error: str width
line: str = letrado.cheque_lines("MIL PESOS", 20)  # error: a list, not a str
letrado.spell_number(1.5)  # error: float number
letrado.spell_ordinal(21, True)  # error: feminine is keyword-only
letrado.spell_date(20250315)  # error: int date
amount: str = letrado.read_money("mil pesos", "MXN")  # error: a Decimal, not a str
letrado.check_money("1", "MXN", "un peso", True)  # error: core is keyword-only
