// Loads the program, forwards the browser's notifications to it, and keeps
// the site for offline use. The build puts it at the end of stelvaro.js.
(() => {
  'use strict';
  StelvaroModule().then((program) => {
    program.start();
    addEventListener('languagechange', () => program.languageChanged());
    for (const query of ['(prefers-color-scheme: dark)', '(forced-colors: active)']) {
      matchMedia(query).addEventListener('change', () => program.schemeChanged());
    }
  }, (error) => {
    // The window is in the page already: say why it does not answer.
    const box = document.getElementById('StartError');
    box.textContent = `Stelvaro could not start: ${error instanceof Error ? error.message : error}`;
    box.hidden = false;
  });
  // Once the page has loaded: the worker's first install fetches the whole
  // site, which should not compete with the window's start.
  if ('serviceWorker' in navigator) {
    addEventListener('load', () => navigator.serviceWorker.register('service-worker.js'));
  }
})();
