Attribute VB_Name = "Letrado"
' Letrado.bas - calling letrado from VBA (Office 32-bit and 64-bit) and from
' VB6. Import the module (File > Import File in the VBA editor), then in a
' cell or in the Immediate window:
'
'   =SpellAmount(A1)         ->   mil doscientos treinta y cuatro 56 / 100
'   ? SpellAmount(1500, 0)   ->   mil quinientos
'   =SpellMoneyText(A1; "MXN")  ->   mil doscientos treinta y cuatro pesos 56/100 M.N.
'   =SpellMoneyFormText(A1; "PEN"; "sunat"; 1)
'                            ->   MIL DOSCIENTOS TREINTA Y CUATRO CON 56/100 SOLES
'   =SpellCheque(A1; "MXN"; "mx"; 30; 40; 2; 1)
'                            ->   MIL DOSCIENTOS TREINTA Y *****
'                                 CUATRO PESOS 56/100 M.N. ***************
'
' SpellMoneyText gives the money forms of letrado_money.dll (which goes
' beside letrado.dll): the currency's noun, correct agreement, the cents as
' 56/100 or in words (options 2) and upper case (options 1), from the exact
' decimal of a Currency value, so 0.285 gives 29/100 where SpellAmount,
' given the double 0.28499999999999998..., gives 28 / 100.
' SpellMoneyFormText lays that text out as a country prints it (a named
' form of letrado_money.h, such as "sunat" for Peru or "m-cte" for
' Colombia, or a template), and SpellCheque puts it on a cheque's ruled
' lines, filled with * so that nothing can be added after the words.
'
' The module is named Letrado, not SpellAmount: a module of the same name as
' its function would hide the function from the worksheet (#NAME?) and from
' unqualified calls in other modules.
'
' "letrado.dll" is looked for in the host's own folder (EXCEL.EXE's), the
' system folders, the current folder and PATH. For DLLs that live beside
' the workbook, call LoadLetrado with its folder once, before the first
' spell (in Workbook_Open, say): a DLL already loaded is the one a Declare
' finds by its name. 64-bit Office needs x64\letrado.dll, 32-bit Office and
' VB6 x86\letrado.dll.
Option Explicit

#If VBA7 Then
' Office 2010 and later, 32-bit and 64-bit: handles and pointers are LongPtr.
Private Declare PtrSafe Function TranslateNumberToWords Lib "letrado.dll" _
    (ByVal amount As Double, ByVal places As Long) As LongPtr
Private Declare PtrSafe Function GlobalLock Lib "kernel32" (ByVal hMem As LongPtr) As LongPtr
Private Declare PtrSafe Function GlobalUnlock Lib "kernel32" (ByVal hMem As LongPtr) As Long
Private Declare PtrSafe Function GlobalFree Lib "kernel32" (ByVal hMem As LongPtr) As LongPtr
Private Declare PtrSafe Function lstrlenA Lib "kernel32" (ByVal lpString As LongPtr) As Long
Private Declare PtrSafe Sub CopyMemory Lib "kernel32" Alias "RtlMoveMemory" _
    (ByRef Destination As Any, ByVal Source As LongPtr, ByVal Length As LongPtr)
Private Declare PtrSafe Function SpellMoney Lib "letrado_money.dll" _
    (ByVal amount As String, ByVal code As String, ByVal options As Long) As LongPtr
Private Declare PtrSafe Function SpellMoneyForm Lib "letrado_money.dll" _
    (ByVal amount As String, ByVal code As String, ByVal options As Long, _
     ByVal form As String) As LongPtr
Private Declare PtrSafe Function ChequeLines Lib "letrado_money.dll" _
    (ByVal text As LongPtr, ByVal options As Long, ByVal firstWidth As Long, _
     ByVal width As Long, ByVal lines As Long, ByVal fill As Long) As LongPtr
Private Declare PtrSafe Function LetradoMoneyNamedForm Lib "letrado_money.dll" _
    (ByVal formName As String) As LongPtr
Private Declare PtrSafe Function LoadLibraryW Lib "kernel32" (ByVal path As LongPtr) As LongPtr
#Else
' VB6 and Office 2007 and older, 32-bit only: handles and pointers are Long.
Private Declare Function TranslateNumberToWords Lib "letrado.dll" _
    (ByVal amount As Double, ByVal places As Long) As Long
Private Declare Function GlobalLock Lib "kernel32" (ByVal hMem As Long) As Long
Private Declare Function GlobalUnlock Lib "kernel32" (ByVal hMem As Long) As Long
Private Declare Function GlobalFree Lib "kernel32" (ByVal hMem As Long) As Long
Private Declare Function lstrlenA Lib "kernel32" (ByVal lpString As Long) As Long
Private Declare Sub CopyMemory Lib "kernel32" Alias "RtlMoveMemory" _
    (ByRef Destination As Any, ByVal Source As Long, ByVal Length As Long)
Private Declare Function SpellMoney Lib "letrado_money.dll" _
    (ByVal amount As String, ByVal code As String, ByVal options As Long) As Long
Private Declare Function SpellMoneyForm Lib "letrado_money.dll" _
    (ByVal amount As String, ByVal code As String, ByVal options As Long, _
     ByVal form As String) As Long
Private Declare Function ChequeLines Lib "letrado_money.dll" _
    (ByVal text As Long, ByVal options As Long, ByVal firstWidth As Long, _
     ByVal width As Long, ByVal lines As Long, ByVal fill As Long) As Long
Private Declare Function LetradoMoneyNamedForm Lib "letrado_money.dll" _
    (ByVal formName As String) As Long
Private Declare Function LoadLibraryW Lib "kernel32" (ByVal path As Long) As Long
#End If

' Raised when the library gives no text for an amount: NaN, an infinity, an
' amount of 10^39 or more, or no memory. In a cell it shows as #VALUE!.
Public Const LetradoNoText As Long = vbObjectError + 513
' Raised by LoadLetrado when a DLL is not in the folder or does not load.
Public Const LetradoNoLibrary As Long = vbObjectError + 514

' The option bits of the money calls, named as letrado_money.h names them
' (LETRADO_MONEY_UPPER, ...); add them up: LetradoMoneyUpper + LetradoMoneyUnMil.
' (The header's LETRADO_MONEY_UTF8 is left out: this module reads the text
' as Windows-1252, one byte a character.)
Public Const LetradoMoneyUpper As Long = 1          ' the whole text in capitals
Public Const LetradoMoneyCentsWords As Long = 2     ' the cents in words (not with a form)
Public Const LetradoMoneyUnMil As Long = 8          ' "un mil" for a thousand of count one
Public Const LetradoMoneyAscii As Long = 16         ' no accents, for printers that have none

' Loads letrado.dll and letrado_money.dll from folder, from its x64 or x86
' subfolder (after Office's bitness) when there is one, else from folder
' itself: LoadLetrado ThisWorkbook.Path in Excel, App.Path in VB6. Each is
' loaded by its full path, so the Declares find it loaded; SetDllDirectory
' would do it too, but for every DLL the whole of Excel loads after it.
' Raises LetradoNoLibrary, with Windows' error (126: not found; 193: the
' other bitness), when a DLL does not load.
Public Sub LoadLetrado(ByVal folder As String)
    Dim file As Variant
    Dim bitness As String
#If Win64 Then
    bitness = "x64"
#Else
    bitness = "x86"
#End If
    If Right$(folder, 1) <> "\" Then folder = folder & "\"
    For Each file In Array("letrado.dll", "letrado_money.dll")
        If LoadLibraryW(StrPtr(folder & bitness & "\" & file)) = 0 Then
            If LoadLibraryW(StrPtr(folder & file)) = 0 Then
                Err.Raise LetradoNoLibrary, "LoadLetrado", "letrado: " & file & " does not load from " & _
                    folder & bitness & "\ nor " & folder & " (Windows error " & Err.LastDllError & ")"
            End If
        End If
    Next file
End Sub

' The words for amount. A null result leaves nothing to free.
Public Function SpellAmount(ByVal amount As Double, Optional ByVal places As Long = 2) As String
#If VBA7 Then
    Dim block As LongPtr
#Else
    Dim block As Long
#End If
    block = TranslateNumberToWords(amount, places)
    If block = 0 Then
        Err.Raise LetradoNoText, "SpellAmount", "letrado gave no text for " & amount
    End If
    SpellAmount = ReadBlock(block, "SpellAmount")
End Function

' The money form of amount in the currency of the upper-case ISO 4217 code
' ("MXN", "USD", "EUR", ...; "" for the bare number). options: 1 for upper
' case (LetradoMoneyUpper), 2 for the cents in words (LetradoMoneyCentsWords),
' or their sum. The amount goes over as the exact decimal text of the
' Currency value.
Public Function SpellMoneyText(ByVal amount As Currency, ByVal code As String, _
                               Optional ByVal options As Long = 0) As String
#If VBA7 Then
    Dim block As LongPtr
#Else
    Dim block As Long
#End If
    block = SpellMoney(AmountText(amount), code, options)
    If block = 0 Then
        Err.Raise LetradoNoText, "SpellMoneyText", "letrado gave no text for " & amount & " " & code
    End If
    SpellMoneyText = ReadBlock(block, "SpellMoneyText")
End Function

' The money form of amount laid out by form: a named form ("fraction",
' "mx", "me", "con", "sunat", "m-cte", "cents-words", "bo") or a template such as
' "SON {words} {noun} {cents}/100 M.N."; "" for SpellMoneyText's own.
' options: LetradoMoneyUpper, LetradoMoneyUnMil, LetradoMoneyAscii, or a sum.
' (LetradoMoneyCentsWords is refused with a form: "cents-words" is that form.)
Public Function SpellMoneyFormText(ByVal amount As Currency, ByVal code As String, _
                                   ByVal form As String, _
                                   Optional ByVal options As Long = 0) As String
#If VBA7 Then
    Dim block As LongPtr
#Else
    Dim block As Long
#End If
    block = SpellMoneyForm(AmountText(amount), code, options, NamedForm(form))
    If block = 0 Then
        Err.Raise LetradoNoText, "SpellMoneyFormText", _
            "letrado gave no text for " & amount & " " & code & " in the form " & form
    End If
    SpellMoneyFormText = ReadBlock(block, "SpellMoneyFormText")
End Function

' The same text on a cheque's ruled lines: at most lines lines, the first
' firstWidth characters wide (a label is often printed before it) and the
' others width, the words never broken and each line filled with * to its
' width. The lines are joined by vbLf (a cell with Wrap Text shows them).
Public Function SpellCheque(ByVal amount As Currency, ByVal code As String, _
                            ByVal form As String, ByVal firstWidth As Long, _
                            ByVal width As Long, Optional ByVal lines As Long = 1, _
                            Optional ByVal options As Long = 0) As String
#If VBA7 Then
    Dim words As LongPtr, text As LongPtr, cheque As LongPtr
#Else
    Dim words As Long, text As Long, cheque As Long
#End If
    words = SpellMoneyForm(AmountText(amount), code, options, NamedForm(form))
    If words <> 0 Then
        ' The words' own bytes go to ChequeLines, Windows-1252, one a
        ' character (options 0), never through a String and its code page.
        text = GlobalLock(words)
        If text <> 0 Then
            cheque = ChequeLines(text, 0, firstWidth, width, lines, Asc("*"))
            GlobalUnlock words
        End If
        GlobalFree words
    End If
    If cheque = 0 Then
        Err.Raise LetradoNoText, "SpellCheque", "letrado gave no text for " & amount & " " & _
            code & " on " & lines & " lines of " & firstWidth & " and " & width
    End If
    SpellCheque = ReadBlock(cheque, "SpellCheque")
End Function

' The template of a named form, which the library gives for its name
' (LetradoMoneyNamedForm); any other text is a template already.
Private Function NamedForm(ByVal form As String) As String
#If VBA7 Then
    Dim template As LongPtr
#Else
    Dim template As Long
#End If
    template = LetradoMoneyNamedForm(form)
    If template = 0 Then
        NamedForm = form
    Else
        NamedForm = TextAt(template)
    End If
End Function

' The decimal text of a Currency value: Str$ writes a point whatever
' Windows' settings, but a leading blank and no 0 before the point (" .285").
Private Function AmountText(ByVal value As Currency) As String
    Dim text As String
    text = Trim$(Str$(value))
    If Left$(text, 1) = "." Then text = "0" & text
    If Left$(text, 2) = "-." Then text = "-0" & Mid$(text, 2)
    AmountText = text
End Function

' The text of a result block. The block belongs to the caller: it is
' unlocked (when it was locked) and then freed here with GlobalFree, also
' when reading it fails.
#If VBA7 Then
Private Function ReadBlock(ByVal block As LongPtr, ByVal source As String) As String
    Dim text As LongPtr
#Else
Private Function ReadBlock(ByVal block As Long, ByVal source As String) As String
    Dim text As Long
#End If
    Dim number As Long, where As String, description As String

    On Error GoTo FreeBlock
    text = GlobalLock(block)
    If text = 0 Then Err.Raise LetradoNoText, source, "the result block does not lock"
    ReadBlock = TextAt(text)

FreeBlock:
    ' The error, if any, kept before the calls below.
    number = Err.Number: where = Err.Source: description = Err.Description
    If text <> 0 Then GlobalUnlock block
    GlobalFree block
    If number <> 0 Then Err.Raise number, where, description
End Function

' The NUL-terminated text at address, its bytes read as Latin-1: every byte
' the libraries write (ASCII, and accented letters such as e &HE9 and
' o &HF3) is the character of the same number, whatever the machine's code
' page (StrConv would use that code page).
#If VBA7 Then
Private Function TextAt(ByVal address As LongPtr) As String
#Else
Private Function TextAt(ByVal address As Long) As String
#End If
    Dim length As Long
    Dim bytes() As Byte
    Dim text As String
    Dim i As Long
    length = lstrlenA(address)
    If length > 0 Then
        ReDim bytes(0 To length - 1)
        CopyMemory bytes(0), address, length
        text = Space$(length)
        For i = 0 To length - 1
            Mid$(text, i + 1, 1) = ChrW$(bytes(i))
        Next i
    End If
    TextAt = text
End Function
