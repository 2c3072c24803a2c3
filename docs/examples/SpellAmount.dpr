// SpellAmount.dpr - calling letrado from Delphi (2009 and later) and Free
// Pascal (3.0 and later), 32-bit or 64-bit Windows.
//
// Spells the amounts given on the command line (or a cheque amount when
// there are none) with two decimal places.
//
//   SpellAmount 1234.56   ->   mil doscientos treinta y cuatro 56 / 100
//
//   dcc32 SpellAmount.dpr            (or dcc64, with x64\letrado.dll)
//   fpc -Twin32 SpellAmount.dpr      (or -Twin64)
program SpellAmount;

{$IFDEF FPC}
  {$MODE DELPHIUNICODE}
{$ENDIF}
{$APPTYPE CONSOLE}

uses
  Windows, SysUtils;

type
  // A string whose bytes are Windows-1252, whatever the machine's code
  // page: assigning it to a string converts from 1252.
  Cp1252String = type AnsiString(1252);

function TranslateNumberToWords(Amount: Double; Places: Integer): HGLOBAL;
  stdcall; external 'letrado.dll' name 'TranslateNumberToWords';

// The words for Amount. The block the library returns belongs to the
// caller and is freed here with GlobalFree on every path.
function Spell(Amount: Double; Places: Integer): string;
var
  Block: HGLOBAL;
  Text: PAnsiChar;
  Bytes: Cp1252String;
begin
  Result := '';
  Block := TranslateNumberToWords(Amount, Places);
  if Block = 0 then
    raise EOutOfMemory.Create('letrado could not allocate the result block');
  try
    Text := GlobalLock(Block);
    if Text <> nil then
    try
      SetString(Bytes, Text, lstrlenA(Text));
      Result := string(Bytes);
    finally
      GlobalUnlock(Block);
    end;
  finally
    GlobalFree(Block);
  end;
end;

var
  I, Code: Integer;
  Amount: Double;
begin
  if ParamCount = 0 then
    Writeln(Spell(123456.78, 2))
  else
    for I := 1 to ParamCount do
    begin
      // Val reads "." as the decimal point whatever the locale.
      Val(ParamStr(I), Amount, Code);
      if Code <> 0 then
        Writeln(ErrOutput, 'not an amount: ', ParamStr(I))
      else
        Writeln(Spell(Amount, 2));
    end;
end.
