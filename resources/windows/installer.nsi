; The Windows installer, made by scripts/windows/package.sh with NSIS from the program folder it lays out.
; It defines VERSION (1.2.3), SOURCE_DIR (the folder), FILES (the file list it writes from that folder),
; ICON and OUT_FILE.
;
; Installs for the current user without administrator rights into %LOCALAPPDATA%\Programs, or with
; /ALLUSERS for every user of the machine into Program Files (that one asks for administrator rights).
; The uninstaller removes what the installer wrote and leaves the user's settings and downloads alone.

; A 64-bit Unicode installer for a 64-bit program: it runs wherever the program does, Wine without its
; 32-bit half included.
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include x64.nsh
!include ${FILES}

!define NAME "Vorn Downloader"
!define PUBLISHER "VevaRoziduraro"
!define EXE "vorn-downloader.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\VornDownloader"
!define HOST "vornapps.vevaroziduraro"

Name "${NAME}"
OutFile "${OUT_FILE}"
; No InstallDir: .onInit picks the folder for the scope, unless /D= gave one.
BrandingText "${NAME} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${NAME} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; "/ALLUSERS" on the installer's command line, and on the uninstaller's that a per-machine install
; registers, so both pick the same folders and registry root (SHCTX follows SetShellVarContext).
Var AllUsers

!macro VORN_PICK_SCOPE UN
    ${GetParameters} $0
    ClearErrors
    ${${UN}GetOptions} $0 "/ALLUSERS" $1
    ${IfNot} ${Errors}
        StrCpy $AllUsers 1
        SetShellVarContext all
    ${Else}
        StrCpy $AllUsers 0
        SetShellVarContext current
    ${EndIf}
    ; A 64-bit program: its per-machine keys belong in the 64-bit view of the registry.
    SetRegView 64
!macroend

Function .onInit
    !insertmacro VORN_PICK_SCOPE ""
    ${If} $AllUsers == 1
        UserInfo::GetAccountType
        Pop $0
        ${If} $0 != "Admin"
            MessageBox MB_ICONSTOP "Installing for every user needs administrator rights." /SD IDOK
            SetErrorLevel 740
            Quit
        ${EndIf}
        ${If} $INSTDIR == ""
            StrCpy $INSTDIR "$PROGRAMFILES64\${NAME}"
        ${EndIf}
    ${ElseIf} $INSTDIR == ""
        StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${NAME}"
    ${EndIf}
FunctionEnd

Function un.onInit
    !insertmacro VORN_PICK_SCOPE "un."
FunctionEnd

; The browsers find the program's native-messaging host through these keys, each naming its manifest.
!macro VORN_HOST_KEYS DO
    !if /FileExists "${SOURCE_DIR}/native-messaging/firefox.json"
        !insertmacro ${DO} "Software\Mozilla\NativeMessagingHosts\${HOST}" "firefox.json"
        !insertmacro ${DO} "Software\Google\Chrome\NativeMessagingHosts\${HOST}" "chromium.json"
        !insertmacro ${DO} "Software\Chromium\NativeMessagingHosts\${HOST}" "chromium.json"
        !insertmacro ${DO} "Software\Microsoft\Edge\NativeMessagingHosts\${HOST}" "chromium.json"
    !endif
!macroend
!macro VORN_WRITE_HOST_KEY KEY MANIFEST
    WriteRegStr SHCTX "${KEY}" "" "$INSTDIR\native-messaging\${MANIFEST}"
!macroend
!macro VORN_DELETE_HOST_KEY KEY MANIFEST
    DeleteRegKey SHCTX "${KEY}"
!macroend

Section "Install"
    !insertmacro VORN_INSTALL_FILES
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\Uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0

    ${If} $AllUsers == 1
        StrCpy $2 " /ALLUSERS"
    ${Else}
        StrCpy $2 ""
    ${EndIf}
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"$2'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S$2'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $1
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0

    !insertmacro VORN_HOST_KEYS VORN_WRITE_HOST_KEY
SectionEnd

Section "Uninstall"
    !insertmacro VORN_HOST_KEYS VORN_DELETE_HOST_KEY
    Delete "$SMPROGRAMS\${NAME}.lnk"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"

    !insertmacro VORN_REMOVE_FILES
    ; The engine and ffmpeg the program fetched for itself beside it belong to the installation too.
    RMDir /r "$INSTDIR\engine"
    RMDir /r "$INSTDIR\ffmpeg"
    Delete "$INSTDIR\Uninstall.exe"
    ; Only when empty: a per-user install saves downloads in its own downloads folder by default, and
    ; those, like anything else left there, are the user's.
    SetOutPath "$TEMP"
    RMDir "$INSTDIR"
SectionEnd
