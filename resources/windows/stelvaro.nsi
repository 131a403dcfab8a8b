; The Stelvaro installer: per user, without administrator rights, into the
; user's own programs folder, with a Start-menu entry and an uninstaller that
; Windows' "Installed apps" lists. Built by tools/build-windows.sh:
;   makensis -DVERSION=3.0 -DCOPYRIGHT="Copyright ..." -DSTAGE=DIR -DOUTFILE=setup.exe stelvaro.nsi
; where DIR holds the files to install.

; Only a 64-bit Unicode stub starts under 64-bit Wine, and it suits every
; 64-bit Windows.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define PRODUCT "Stelvaro"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Stelvaro"
; The command line's entry: a console window in the program's folder, with
; the program's help in it.
!define CALC_SHORTCUT "$SMPROGRAMS\Stelvaro command line.lnk"
; The window's entry, with the icon from the program itself.
!define WINDOW_SHORTCUT "$SMPROGRAMS\Stelvaro.lnk"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"

; The version Windows shows in the file's properties, as the programs carry
; theirs (a version resource's number has four parts).
VIProductVersion "${VERSION}.0.0"
VIFileVersion "${VERSION}.0.0"
VIAddVersionKey "CompanyName" "${PRODUCT}"
VIAddVersionKey "FileDescription" "Stelvaro installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "InternalName" "stelvaro-setup"
VIAddVersionKey "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey "OriginalFilename" "stelvaro-${VERSION}-windows-x64-setup.exe"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
Icon "${STAGE}\stelvaro.ico"
UninstallIcon "${STAGE}\stelvaro.ico"
ShowInstDetails show
ShowUninstDetails show

Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles
LicenseData "${STAGE}\LICENSE.txt"

Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section "Stelvaro"
  SetOutPath "$INSTDIR"
  File "${STAGE}\Stelvaro.exe"
  File "${STAGE}\stelvaro-calc.exe"
  File "${STAGE}\LICENSE.txt"
  File "${STAGE}\README.txt"
  File "${STAGE}\stelvaro.ico"
  CreateShortcut "${WINDOW_SHORTCUT}" "$INSTDIR\Stelvaro.exe" "" "$INSTDIR\Stelvaro.exe" 0 SW_SHOWNORMAL "" \
    "Body proportions and daily nutrition for weight training"
  CreateShortcut "${CALC_SHORTCUT}" "$SYSDIR\cmd.exe" '/k ""$INSTDIR\stelvaro-calc.exe" --help"' \
    "$INSTDIR\stelvaro.ico" 0 SW_SHOWNORMAL "" "Stelvaro's command-line calculator"

  WriteUninstaller "$INSTDIR\Uninstall.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Stelvaro"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Stelvaro.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there: a folder the user chose may hold other
; files, which stay, and then so does the folder.
Section "Uninstall"
  Delete "${WINDOW_SHORTCUT}"
  Delete "${CALC_SHORTCUT}"
  Delete "$INSTDIR\Stelvaro.exe"
  Delete "$INSTDIR\stelvaro-calc.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\stelvaro.ico"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
