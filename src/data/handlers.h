// The handlers the page definitions bind to events.
#pragma once

void OnWelcomeForward();
void OnLicenceBack();
void OnLicenceForward();
void OnLicenceLeave();
void OnAgreementClick();
void OnFolderForward();
void OnFolderBack();
void OnFolderLeave();
void OnFolderBrowse();
void OnInstallPageCreated();
void OnInstallStart();
void OnInstallBack();
void OnInstallLeave();
void OnExtractProgress(int percent);
void OnFinish();
