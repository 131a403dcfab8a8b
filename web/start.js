// Loads the program, forwards the browser's notifications to it, and keeps
// the site for offline use.
'use strict';
StelvaroModule().then((program) => {
  program.start();
  addEventListener('languagechange', () => program.languageChanged());
  for (const query of ['(prefers-color-scheme: dark)', '(forced-colors: active)']) {
    matchMedia(query).addEventListener('change', () => program.schemeChanged());
  }
});
if ('serviceWorker' in navigator) navigator.serviceWorker.register('service-worker.js');
