; Celdana's setup program, in Spanish (Modern UI 2, whose pages screen
; readers read). Built by installer/CMakeLists.txt, which passes:
;   VERSION  the program's version (1.0.0)
;   EXE      celdana.exe
;   GUIDE    the user's guide, "Guia de Celdana.txt"
;   DICTIONARIES  the folder of the spelling dictionaries (es_ES and en_US .aff/.dic)
;   FONT     the braille font file ZavarirOVA6.ttf
;   ICON     the program's icon
;   LICENSE  the licence, GPL 3 or later ("Licencia.txt", shown on its page)
;   NOTICES  the notices of the components of others ("Avisos de terceros.txt")
;   OUTFILE  the setup program to write
;
; With administrator rights it installs for every user of the machine
; (Program Files, the font in the system's fonts folder); without them, for
; the current user alone and without asking for elevation (the user's
; programs folder, the font in the user's fonts folder). /AllUsers and
; /CurrentUser choose on the command line, /S installs without questions.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define APP_NAME "Celdana"
!define PUBLISHER "Proyecto Celdana"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Celdana"
!define FONT_FILE "ZavarirOVA6.ttf"
!define FONT_FACE "ZavarirOVA6"
!define FONT_LIST_KEY "Software\Microsoft\Windows NT\CurrentVersion\Fonts"
!define PROGID "Celdana.Texto"
!define GUIDE_NAME "Guia de Celdana.txt"
!define LICENSE_NAME "Licencia.txt"
!define NOTICES_NAME "Avisos de terceros.txt"
!define UNINSTALLER "desinstalar.exe"
!define SETTINGS "celdana.ini"

Name "${APP_NAME}"
OutFile "${OUTFILE}"
BrandingText "${APP_NAME} ${VERSION}"

; Administrators get the all-users installation; anyone else installs for
; themselves without being asked for rights they do not have.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${APP_NAME}"
; An installation over an earlier one goes to the same place, for the same users.
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODEPAGE_TEXT_TOP "Celdana se puede instalar para todos los usuarios de este equipo o solo para usted.$\r$\n$\r$\nPara todos: en Archivos de programa, con la fuente Braille para todos los usuarios.$\r$\nSolo para usted: en su carpeta de programas, con la fuente Braille para su usuario."
!define MULTIUSER_INSTALLMODEPAGE_TEXT_ALLUSERS "Instalar para todos los usuarios de este equipo"
!define MULTIUSER_INSTALLMODEPAGE_TEXT_CURRENTUSER "Instalar solo para mí"
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE "Para instalar Celdana para todos los usuarios hacen falta permisos de administrador. Ejecute la instalación sin /AllUsers para instalarlo solo para usted."

!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WinMessages.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_UNABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC

!define MUI_WELCOMEPAGE_TEXT "Este programa instalará Celdana ${VERSION}, el editor de texto braille, en su equipo.$\r$\n$\r$\nCeldana se escribe con el teclado como en una máquina Perkins de seis puntos (F, D, S, J, K y L son los puntos 1 a 6) o como en una máquina de escribir, y responde a cada acción con un sonido.$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME
; The licence is shown, not put to the user's acceptance: the GPL grants
; rights and asks nothing for using the program.
!define MUI_PAGE_HEADER_TEXT "Licencia"
!define MUI_PAGE_HEADER_SUBTEXT "Celdana es software libre: Licencia Pública General de GNU, versión 3 o posterior."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Celdana se puede usar, copiar, estudiar, modificar y distribuir según esta licencia, sin garantía alguna. No hace falta aceptarla para instalarlo ni para usarlo: pulse Siguiente para continuar."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TEXT "Celdana ${VERSION} está instalado. Se abre desde el menú Inicio o con las teclas Ctrl+Alt+C.$\r$\n$\r$\n$_CLICK"
!define MUI_FINISHPAGE_RUN "$INSTDIR\celdana.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Abrir Celdana ahora"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\celdana.exe"
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION ShowGuide
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Leer la Guía de Celdana"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_HEADER_TEXT "Qué se desinstala"
!define MUI_PAGE_HEADER_SUBTEXT "Sus documentos se conservan siempre. Elija si también se borra su configuración."
!define MUI_COMPONENTSPAGE_TEXT_TOP "El programa, sus accesos, sus registros y la fuente Braille que instaló la instalación se quitan. Marque la segunda casilla para borrar también la configuración de Celdana y las presentaciones guardadas de la ventana de texto en movimiento."
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Spanish"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_SPANISH} "ProductName" "${APP_NAME}"
VIAddVersionKey /LANG=${LANG_SPANISH} "FileDescription" "Instalación de Celdana, editor de texto braille"
VIAddVersionKey /LANG=${LANG_SPANISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SPANISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SPANISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_SPANISH} "LegalCopyright" "${PUBLISHER}. Licencia Pública General de GNU, versión 3 o posterior"

Var FontPath

; A running Celdana holds its program file: the user closes it first (and
; saves the work in it), or the setup stops without changing anything. The
; window class is the main window's.
!macro WaitForCeldanaClosed
  ${Do}
    FindWindow $0 "TForm1"
    ${IfThen} $0 == 0 ${|} ${Break} ${|}
    ${If} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Celdana está abierto. Ciérrelo, guardando antes su trabajo, y pulse Reintentar." /SD IDCANCEL IDCANCEL`
      SetErrorLevel 2
      Abort "Celdana está abierto: no se ha cambiado nada."
    ${EndIf}
  ${Loop}
!macroend

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function ShowGuide
  Exec '"$INSTDIR\celdana.exe" "$INSTDIR\${GUIDE_NAME}"'
FunctionEnd

; The braille font where the program looks for it at start-up: the system's
; fonts folder, registered for the machine, or the user's own fonts folder,
; registered for the user. A font already there is left as it is and is not
; the setup's to remove later. The font is also loaded for this session, so
; the program finds it at once and never asks to restart.
Function InstallFont
  ${If} $MultiUser.InstallMode == "AllUsers"
    StrCpy $FontPath "$FONTS\${FONT_FILE}"
  ${Else}
    ${If} ${FileExists} "$FONTS\${FONT_FILE}"
      Return  ; installed for every user already
    ${EndIf}
    StrCpy $FontPath "$LOCALAPPDATA\Microsoft\Windows\Fonts\${FONT_FILE}"
  ${EndIf}
  ${If} ${FileExists} $FontPath
    Return
  ${EndIf}
  ${GetParent} $FontPath $0
  CreateDirectory $0
  SetOutPath $0
  File "${FONT}"
  SetOutPath $INSTDIR
  WriteRegStr SHCTX "${FONT_LIST_KEY}" "${FONT_FACE}" $FontPath
  System::Call 'gdi32::AddFontResourceW(w "$FontPath") i .r0'
  SendMessage ${HWND_BROADCAST} ${WM_FONTCHANGE} 0 0 /TIMEOUT=2000
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "CeldanaFont" $FontPath
FunctionEnd

; "Open with Celdana" for texts and braille files: a ProgID listed under
; each extension's OpenWithProgids, never the extension's default program.
!macro OpenWith EXT
  WriteRegStr SHCTX "Software\Classes\${EXT}\OpenWithProgids" "${PROGID}" ""
  WriteRegStr SHCTX "Software\Classes\Applications\celdana.exe\SupportedTypes" "${EXT}" ""
!macroend

!macro ForgetOpenWith EXT
  DeleteRegValue SHCTX "Software\Classes\${EXT}\OpenWithProgids" "${PROGID}"
  DeleteRegKey /IfNoSubkeys /IfNoValues SHCTX "Software\Classes\${EXT}\OpenWithProgids"
  DeleteRegKey /IfNoSubkeys /IfNoValues SHCTX "Software\Classes\${EXT}"
!macroend

Section "Celdana (programa, guía, fuente Braille y menú Inicio)" SecProgram
  SectionIn RO
  !insertmacro WaitForCeldanaClosed
  SetOutPath $INSTDIR
  ; Only the program's own files: celdana.ini (settings and saved
  ; presentations) and the user's documents are never written here, so an
  ; installation over an earlier one keeps them.
  File "${EXE}"
  File "/oname=${GUIDE_NAME}" "${GUIDE}"
  File "/oname=${LICENSE_NAME}" "${LICENSE}"
  File "/oname=${NOTICES_NAME}" "${NOTICES}"
  ; The spelling dictionaries; pairs the user adds beside them are kept.
  SetOutPath "$INSTDIR\diccionarios"
  File "${DICTIONARIES}/es_ES.aff"
  File "${DICTIONARIES}/es_ES.dic"
  File "${DICTIONARIES}/en_US.aff"
  File "${DICTIONARIES}/en_US.dic"
  SetOutPath $INSTDIR
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  ; The font's record survives an installation over an earlier one.
  Call InstallFont

  CreateShortcut "$SMPROGRAMS\${APP_NAME}.lnk" "$INSTDIR\celdana.exe" "" "$INSTDIR\celdana.exe" 0 SW_SHOWNORMAL CONTROL|ALT|C "Celdana, editor de texto braille"
  CreateShortcut "$SMPROGRAMS\Guía de Celdana.lnk" "$INSTDIR\celdana.exe" '"$INSTDIR\${GUIDE_NAME}"' "$INSTDIR\celdana.exe" 0 SW_SHOWNORMAL "" "Guía de Celdana"

  WriteRegStr SHCTX "Software\Classes\${PROGID}" "" "Texto de Celdana"
  WriteRegStr SHCTX "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\celdana.exe,0"
  WriteRegStr SHCTX "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\celdana.exe" "%1"'
  WriteRegStr SHCTX "Software\Classes\Applications\celdana.exe" "FriendlyAppName" "Celdana"
  WriteRegStr SHCTX "Software\Classes\Applications\celdana.exe\shell\open\command" "" '"$INSTDIR\celdana.exe" "%1"'
  !insertmacro OpenWith ".txt"
  !insertmacro OpenWith ".brl"
  !insertmacro OpenWith ".bra"
  !insertmacro OpenWith ".brf"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'  ; SHCNE_ASSOCCHANGED

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\celdana.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section /o "Acceso directo en el escritorio" SecDesktop
  CreateShortcut "$DESKTOP\${APP_NAME}.lnk" "$INSTDIR\celdana.exe" "" "$INSTDIR\celdana.exe" 0 SW_SHOWNORMAL "" "Celdana, editor de texto braille"
SectionEnd

; ---- Uninstaller ----

Function un.onInit
  ; The installation this uninstaller belongs to (the folder it runs from)
  ; decides for whom it uninstalls, whatever rights it runs with; the
  ; mode functions would otherwise take the folder from the registry.
  StrCpy $R9 $INSTDIR
  !insertmacro MULTIUSER_UNINIT
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $R9
    Call un.MultiUser.InstallMode.CurrentUser
  ${ElseIf} $1 == $R9
    ${If} $MultiUser.Privileges != "Admin"
    ${AndIf} $MultiUser.Privileges != "Power"
      MessageBox MB_OK|MB_ICONSTOP "Celdana está instalado para todos los usuarios de este equipo: para desinstalarlo hacen falta permisos de administrador." /SD IDOK
      Quit
    ${EndIf}
    Call un.MultiUser.InstallMode.AllUsers
  ${EndIf}
  StrCpy $INSTDIR $R9
FunctionEnd

; The uninstaller runs from a copy of itself, and the original may not have
; exited yet when the copy deletes it (a slow or busy machine): the deletion
; is tried again for ten seconds, and left to the next restart after that.
!macro DeleteWhenFree FILE
  StrCpy $2 0
  ${Do}
    Delete "${FILE}"
    ${IfNot} ${FileExists} "${FILE}"
      ${Break}
    ${EndIf}
    IntOp $2 $2 + 1
    ${If} $2 >= 50
      Delete /REBOOTOK "${FILE}"
      ${Break}
    ${EndIf}
    Sleep 200
  ${Loop}
!macroend

Section "un.Celdana (programa, accesos, registros y fuente Braille)" UnSecProgram
  SectionIn RO
  !insertmacro WaitForCeldanaClosed
  Delete "$INSTDIR\celdana.exe"
  Delete "$INSTDIR\${GUIDE_NAME}"
  Delete "$INSTDIR\${LICENSE_NAME}"
  Delete "$INSTDIR\${NOTICES_NAME}"
  Delete "$INSTDIR\diccionarios\es_ES.aff"
  Delete "$INSTDIR\diccionarios\es_ES.dic"
  Delete "$INSTDIR\diccionarios\en_US.aff"
  Delete "$INSTDIR\diccionarios\en_US.dic"
  RMDir "$INSTDIR\diccionarios"
  ; Written by the program for the embosser's serial port; not a document.
  Delete "$INSTDIR\CfgPrts.bat"
  !insertmacro DeleteWhenFree "$INSTDIR\${UNINSTALLER}"

  Delete "$SMPROGRAMS\${APP_NAME}.lnk"
  Delete "$SMPROGRAMS\Guía de Celdana.lnk"
  Delete "$DESKTOP\${APP_NAME}.lnk"

  !insertmacro ForgetOpenWith ".txt"
  !insertmacro ForgetOpenWith ".brl"
  !insertmacro ForgetOpenWith ".bra"
  !insertmacro ForgetOpenWith ".brf"
  DeleteRegKey SHCTX "Software\Classes\Applications\celdana.exe"
  DeleteRegKey SHCTX "Software\Classes\${PROGID}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  ; The font, when this setup installed it and nothing else needs it: a
  ; user's own font serves that user's installation alone; the machine's
  ; also serves this user's own installation when there is one (it then
  ; installed no font of its own).
  ReadRegStr $FontPath SHCTX "${UNINSTALL_KEY}" "CeldanaFont"
  StrCpy $0 ""
  ${If} $MultiUser.InstallMode == "AllUsers"
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${EndIf}
  ${If} $FontPath != ""
  ${AndIf} $0 == ""
    System::Call 'gdi32::RemoveFontResourceW(w "$FontPath") i .r1'
    SendMessage ${HWND_BROADCAST} ${WM_FONTCHANGE} 0 0 /TIMEOUT=2000
    Delete /REBOOTOK $FontPath
    DeleteRegValue SHCTX "${FONT_LIST_KEY}" "${FONT_FACE}"
  ${EndIf}

  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ; The folder goes only when nothing of the user's is left in it.
  RMDir $INSTDIR
SectionEnd

Section /o "un.Configuración y presentaciones guardadas" UnSecSettings
  Delete "$INSTDIR\${SETTINGS}"
  ; The settings of a program folder without write access are in the
  ; user's own application data.
  SetShellVarContext current
  Delete "$APPDATA\Celdana\${SETTINGS}"
  RMDir "$APPDATA\Celdana"
  ${If} $MultiUser.InstallMode == "AllUsers"
    SetShellVarContext all
  ${EndIf}
  RMDir $INSTDIR
SectionEnd
