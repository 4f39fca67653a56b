; The peer installer of the installation benchmark: the same extracted tree into the same folder,
; a folder page, the installation page and a finish page (modern UI, zlib).
; makensis -DTREE=DIR -DOUTFILE=EXE -DTARGET=x86-unicode|amd64-unicode [-DSHOW_DETAILS] peer_installer.nsi
Unicode true
Target ${TARGET}
SetCompressor zlib
RequestExecutionLevel user
Name "peer"
Caption "peer"
OutFile "${OUTFILE}"
InstallDir "D:\Program Files\draw"
!ifdef SHOW_DETAILS
ShowInstDetails show
!endif

!include MUI2.nsh
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; The benchmark sees the finish page by the window's new title, set as the page is shown.
!define MUI_PAGE_CUSTOMFUNCTION_SHOW FinishShown
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_LANGUAGE "SimpChinese"

Function FinishShown
  SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:peer finished"
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  File /r "${TREE}/*"
SectionEnd
