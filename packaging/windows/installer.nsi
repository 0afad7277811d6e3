; SPDX-FileCopyrightText: 2026 ZipGlow developers
;
; SPDX-License-Identifier: GPL-3.0-or-later
;
; The ZipGlow installer for Windows, made by scripts/build-windows.sh with Debian's makensis:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0.0 -DSTAGE=<the zip's folder> -DFILES=<list folder>
;            -DICON=<icon.ico> -DWIZARD=<wizard.bmp> -DOUTFILE=<installer.exe> installer.nsi
; It installs for the player alone, into %LOCALAPPDATA%\Programs\ZipGlow, without administrator rights; run
; as administrator, it installs for every user of the computer into Program Files. Installed over an earlier
; version it keeps its folder, and the saved game, leaderboard and settings stay untouched. The uninstaller
; removes the program and asks before it removes the player's saved game, leaderboard and settings.
; FILES names the folder with the two lists the build writes from the zip's folder: install-files.nsh (a File
; line per file) and uninstall-files.nsh (a Delete line per file and an RMDir line per folder, deepest first).

Unicode true
; A 64-bit installer, like the game: it runs wherever the game can, and under a Wine without its 32-bit part.
Target amd64-unicode
ManifestDPIAware true
ManifestSupportedOS Win10
RequestExecutionLevel user
SetCompressor /SOLID lzma
; Files keep the times they have in the zip, which the build sets to the commit's time.
SetDateSave on

!include MUI2.nsh
!include LogicLib.nsh
!include WinVer.nsh
!include x64.nsh
!include FileFunc.nsh
!include nsDialogs.nsh
; The language files then hold the texts of the page that asks an administrator whom to install for.
!define MULTIUSER_INSTALLMODEPAGE

!define NAME ZipGlow
!define PUBLISHER "ZipGlow developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${NAME}"

Name "${NAME}"
OutFile "${OUTFILE}"
BrandingText "${NAME} ${VERSION}"
InstallDir "$LOCALAPPDATA\Programs\${NAME}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${NAME}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${NAME} ${VERSION} Setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "© 2026 ${PUBLISHER}"

; "all" when installed for every user of the computer, "current" when for the player alone.
Var Scope
; "Admin" when the installer runs with an administrator's rights.
Var IsAdmin

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WIZARD}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${WIZARD}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
Page custom ScopePage ScopePageLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartGame
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The installer speaks the player's language when it is one of the game's, English otherwise (the first one
; is the fallback).
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "TradChinese"
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "Korean"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "Polish"

; The Start menu entry's description, shown beside it and found by Windows search (the desktop file's Comment).
LangString Description ${LANG_ENGLISH} "Pop groups of touching cells of one colour and clear the board"
LangString Description ${LANG_SIMPCHINESE} "点击相连的同色方块将其消除，清空棋盘"
LangString Description ${LANG_TRADCHINESE} "點擊相連的同色方塊將其消除，清空棋盤"
LangString Description ${LANG_JAPANESE} "つながった同じ色のマスを消して、盤面を空にしましょう"
LangString Description ${LANG_KOREAN} "이어진 같은 색 칸을 터뜨려 보드를 비워 보세요"
LangString Description ${LANG_GERMAN} "Lass Gruppen gleichfarbiger Felder platzen und räum das Spielfeld ab"
LangString Description ${LANG_FRENCH} "Faites éclater les groupes de cases de même couleur et videz le plateau"
LangString Description ${LANG_SPANISH} "Haz estallar grupos de casillas del mismo color y vacía el tablero"
LangString Description ${LANG_PORTUGUESEBR} "Estoure grupos de casas da mesma cor e limpe o tabuleiro"
LangString Description ${LANG_RUSSIAN} "Убирайте группы соседних клеток одного цвета и очистите поле"
LangString Description ${LANG_ITALIAN} "Fai scoppiare i gruppi di caselle dello stesso colore e svuota la griglia"
LangString Description ${LANG_POLISH} "Usuwaj grupy stykających się pól jednego koloru i wyczyść planszę"

; The page that asks an administrator whom to install for has NSIS's own texts; NSIS has none in Korean.
LangString MULTIUSER_TEXT_INSTALLMODE_TITLE ${LANG_KOREAN} "사용자 선택"
LangString MULTIUSER_TEXT_INSTALLMODE_SUBTITLE ${LANG_KOREAN} "$(^NameDA)을(를) 설치할 사용자를 선택하세요."
LangString MULTIUSER_INNERTEXT_INSTALLMODE_TOP ${LANG_KOREAN} "$(^NameDA)을(를) 나만 쓰도록 설치할지, 이 컴퓨터의 모든 사용자가 쓰도록 설치할지 선택하세요. $(^ClickNext)"
LangString MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS ${LANG_KOREAN} "이 컴퓨터의 모든 사용자용으로 설치(&A)"
LangString MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER ${LANG_KOREAN} "나만 쓰도록 설치(&M)"

LangString NeedsWindows10 ${LANG_ENGLISH} "ZipGlow needs 64-bit Windows 10 or later."
LangString NeedsWindows10 ${LANG_SIMPCHINESE} "ZipGlow 需要 64 位 Windows 10 或更高版本。"
LangString NeedsWindows10 ${LANG_TRADCHINESE} "ZipGlow 需要 64 位元 Windows 10 或更新版本。"
LangString NeedsWindows10 ${LANG_JAPANESE} "ZipGlow には 64 ビット版の Windows 10 以降が必要です。"
LangString NeedsWindows10 ${LANG_KOREAN} "ZipGlow를 사용하려면 64비트 Windows 10 이상이 필요합니다."
LangString NeedsWindows10 ${LANG_GERMAN} "ZipGlow braucht Windows 10 (64 Bit) oder neuer."
LangString NeedsWindows10 ${LANG_FRENCH} "ZipGlow nécessite Windows 10 64 bits ou une version plus récente."
LangString NeedsWindows10 ${LANG_SPANISH} "ZipGlow necesita Windows 10 de 64 bits o posterior."
LangString NeedsWindows10 ${LANG_PORTUGUESEBR} "O ZipGlow precisa do Windows 10 de 64 bits ou mais recente."
LangString NeedsWindows10 ${LANG_RUSSIAN} "Для ZipGlow нужна 64-разрядная Windows 10 или новее."
LangString NeedsWindows10 ${LANG_ITALIAN} "ZipGlow richiede Windows 10 a 64 bit o successivo."
LangString NeedsWindows10 ${LANG_POLISH} "ZipGlow wymaga 64-bitowego systemu Windows 10 lub nowszego."

LangString RemoveSaves ${LANG_ENGLISH} "Also remove your saved game, leaderboard and settings?$\r$\n$\r$\nChoose No to keep them for a later installation."
LangString RemoveSaves ${LANG_SIMPCHINESE} "是否同时删除存档、排行榜和设置？$\r$\n$\r$\n选择“否”可以保留它们，以后重新安装时继续使用。"
LangString RemoveSaves ${LANG_TRADCHINESE} "是否同時刪除存檔、排行榜和設定？$\r$\n$\r$\n選擇「否」可以保留它們，日後重新安裝時繼續使用。"
LangString RemoveSaves ${LANG_JAPANESE} "セーブデータ、ランキング、設定も削除しますか？$\r$\n$\r$\n「いいえ」を選ぶと残しておき、再インストールしたときにそのまま使えます。"
LangString RemoveSaves ${LANG_KOREAN} "저장된 게임, 순위표, 설정도 삭제할까요?$\r$\n$\r$\n'아니요'를 선택하면 남겨 두었다가 다시 설치할 때 그대로 쓸 수 있습니다."
LangString RemoveSaves ${LANG_GERMAN} "Auch den Spielstand, die Bestenliste und die Einstellungen löschen?$\r$\n$\r$\nWähle „Nein“, um sie für eine spätere Installation zu behalten."
LangString RemoveSaves ${LANG_FRENCH} "Supprimer aussi la partie enregistrée, le classement et les réglages ?$\r$\n$\r$\nChoisissez « Non » pour les garder en vue d’une prochaine installation."
LangString RemoveSaves ${LANG_SPANISH} "¿Eliminar también la partida guardada, la clasificación y los ajustes?$\r$\n$\r$\nElige «No» si quieres conservarlos para una próxima instalación."
LangString RemoveSaves ${LANG_PORTUGUESEBR} "Remover também o jogo salvo, a classificação e as configurações?$\r$\n$\r$\nEscolha “Não” se quiser mantê-los para uma próxima instalação."
LangString RemoveSaves ${LANG_RUSSIAN} "Удалить также сохранённую игру, таблицу рекордов и настройки?$\r$\n$\r$\nВыберите «Нет», чтобы оставить их для следующей установки."
LangString RemoveSaves ${LANG_ITALIAN} "Eliminare anche la partita salvata, la classifica e le impostazioni?$\r$\n$\r$\nScegli «No» se vuoi conservarle per una prossima installazione."
LangString RemoveSaves ${LANG_POLISH} "Usunąć także zapisaną grę, ranking i ustawienia?$\r$\n$\r$\nWybierz „Nie”, aby je zachować na wypadek ponownej instalacji."

LangString NeedsAdministrator ${LANG_ENGLISH} "ZipGlow was installed for all users of this computer. To remove it, run its uninstaller as an administrator."
LangString NeedsAdministrator ${LANG_SIMPCHINESE} "ZipGlow 是为这台电脑的所有用户安装的。要删除它，请以管理员身份运行卸载程序。"
LangString NeedsAdministrator ${LANG_TRADCHINESE} "ZipGlow 是為這台電腦的所有使用者安裝的。要移除它，請以系統管理員身分執行解除安裝程式。"
LangString NeedsAdministrator ${LANG_JAPANESE} "ZipGlow はこのコンピューターのすべてのユーザー向けにインストールされています。削除するには、アンインストーラーを管理者として実行してください。"
LangString NeedsAdministrator ${LANG_KOREAN} "ZipGlow는 이 컴퓨터의 모든 사용자용으로 설치되어 있습니다. 제거하려면 제거 프로그램을 관리자 권한으로 실행하세요."
LangString NeedsAdministrator ${LANG_GERMAN} "ZipGlow wurde für alle Benutzer dieses Computers installiert. Starte die Deinstallation als Administrator, um es zu entfernen."
LangString NeedsAdministrator ${LANG_FRENCH} "ZipGlow a été installé pour tous les utilisateurs de cet ordinateur. Pour le supprimer, lancez sa désinstallation en tant qu’administrateur."
LangString NeedsAdministrator ${LANG_SPANISH} "ZipGlow se instaló para todos los usuarios de este equipo. Para quitarlo, ejecuta su desinstalador como administrador."
LangString NeedsAdministrator ${LANG_PORTUGUESEBR} "O ZipGlow foi instalado para todos os usuários deste computador. Para removê-lo, execute o desinstalador como administrador."
LangString NeedsAdministrator ${LANG_RUSSIAN} "ZipGlow установлен для всех пользователей этого компьютера. Чтобы удалить его, запустите программу удаления от имени администратора."
LangString NeedsAdministrator ${LANG_ITALIAN} "ZipGlow è stato installato per tutti gli utenti di questo computer. Per rimuoverlo, esegui il programma di disinstallazione come amministratore."
LangString NeedsAdministrator ${LANG_POLISH} "ZipGlow zainstalowano dla wszystkich użytkowników tego komputera. Aby go usunąć, uruchom dezinstalator jako administrator."

; The folder given with /D=, if any.
Var GivenFolder
Var AllUsersButton
Var CurrentUserButton

; Sets who the installation is for: "all" (Program Files, HKLM, everyone's Start menu) or "current" (the
; player's own folders and HKCU). The folder is the one of an earlier installation of that kind, if any.
!macro SetScope scope
    StrCpy $Scope "${scope}"
    ${If} $Scope == "all"
        SetShellVarContext all
        StrCpy $INSTDIR "$PROGRAMFILES64\${NAME}"
    ${Else}
        SetShellVarContext current
        StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${NAME}"
    ${EndIf}
    ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
        StrCpy $INSTDIR $0
    ${EndIf}
    ${If} $GivenFolder != ""
        StrCpy $INSTDIR $GivenFolder
    ${EndIf}
!macroend

Function .onInit
    ; A folder given on the command line (/D=...) is the one installed into.
    ${If} $INSTDIR != "$LOCALAPPDATA\Programs\${NAME}"
        StrCpy $GivenFolder $INSTDIR
    ${EndIf}
    ${IfNot} ${RunningX64}
    ${OrIfNot} ${AtLeastWin10}
        MessageBox MB_OK|MB_ICONSTOP "$(NeedsWindows10)" /SD IDOK
        Abort
    ${EndIf}
    SetRegView 64
    ; For every user when run by an administrator (elevated), for the player alone otherwise; an
    ; administrator may choose the player alone on the next page, or with /CurrentUser.
    UserInfo::GetAccountType
    Pop $IsAdmin
    ${GetParameters} $1
    ClearErrors
    ${GetOptions} $1 "/CurrentUser" $2
    ${If} $IsAdmin == "Admin"
    ${AndIf} ${Errors}
        !insertmacro SetScope "all"
    ${Else}
        !insertmacro SetScope "current"
    ${EndIf}
FunctionEnd

; Shown to administrators alone: for everyone, or for the player alone.
Function ScopePage
    ${If} $IsAdmin != "Admin"
        Abort
    ${EndIf}
    !insertmacro MUI_HEADER_TEXT "$(MULTIUSER_TEXT_INSTALLMODE_TITLE)" "$(MULTIUSER_TEXT_INSTALLMODE_SUBTITLE)"
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateLabel} 0 0 100% 30u "$(MULTIUSER_INNERTEXT_INSTALLMODE_TOP)"
    Pop $0
    ${NSD_CreateRadioButton} 10u 40u 90% 12u "$(MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS)"
    Pop $AllUsersButton
    ${NSD_CreateRadioButton} 10u 56u 90% 12u "$(MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER)"
    Pop $CurrentUserButton
    ${If} $Scope == "all"
        ${NSD_Check} $AllUsersButton
    ${Else}
        ${NSD_Check} $CurrentUserButton
    ${EndIf}
    nsDialogs::Show
FunctionEnd

Function ScopePageLeave
    ${NSD_GetState} $AllUsersButton $0
    ${If} $0 == ${BST_CHECKED}
        !insertmacro SetScope "all"
    ${Else}
        !insertmacro SetScope "current"
    ${EndIf}
FunctionEnd

Section
    SetOutPath "$INSTDIR"
    !include "${FILES}\install-files.nsh"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\zipglow.exe" "" "$INSTDIR\zipglow.exe" 0 SW_SHOWNORMAL \
        "" "$(Description)"

    ; The entry in Settings, Apps (and in Control Panel, Programs and Features): under HKLM for every user,
    ; HKCU for the player alone (SHCTX follows SetShellVarContext).
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zipglow.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K /G=0" $0 $1 $2
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Started as the player: an installer run as administrator hands the start to Explorer, which runs programs
; without the installer's rights.
Function StartGame
    SetOutPath "$INSTDIR"
    ${If} $Scope == "all"
        Exec '"$WINDIR\explorer.exe" "$INSTDIR\zipglow.exe"'
    ${Else}
        Exec '"$INSTDIR\zipglow.exe"'
    ${EndIf}
FunctionEnd

Function un.onInit
    SetRegView 64
    ; Installed for everyone when Program Files' entry names this folder.
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        StrCpy $Scope "all"
        SetShellVarContext all
        UserInfo::GetAccountType
        Pop $1
        ${If} $1 != "Admin"
            MessageBox MB_OK|MB_ICONSTOP "$(NeedsAdministrator)" /SD IDOK
            Abort
        ${EndIf}
    ${Else}
        StrCpy $Scope "current"
        SetShellVarContext current
    ${EndIf}
FunctionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\${NAME}.lnk"
    !include "${FILES}\uninstall-files.nsh"
    Delete "$INSTDIR\uninstall.exe"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ; The sound module's private copies are the program's, not the player's.
    SetShellVarContext current
    RMDir /r "$LOCALAPPDATA\${NAME}\sound"
    RMDir "$LOCALAPPDATA\${NAME}"
    ; The player's own files: the save, leaderboard and settings, beside the program (a folder of the player's
    ; own) or in %APPDATA%\ZipGlow. A silent uninstall keeps them.
    MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "$(RemoveSaves)" /SD IDNO IDNO keep
        Delete "$INSTDIR\save.dat*"
        Delete "$INSTDIR\leaderboard*"
        Delete "$INSTDIR\settings*"
        RMDir /r "$APPDATA\${NAME}"
    keep:
    RMDir "$INSTDIR"
SectionEnd
