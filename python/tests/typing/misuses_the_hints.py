"""Calls that the hints forbid: mypy must report each line marked below,
and nothing else."""
import letrado

letrado.spell("12.50")  # error: str amount
letrado.spell(12.5, 2.0)  # error: float places
letrado.spell_money(12.5, "MXN", True)  # error: upper is keyword-only
letrado.spell_money([1], "MXN")  # error: list amount
count: int = letrado.spell(1.0)  # error: str is not int
