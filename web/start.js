// Loads the program, forwards the browser's notifications to it, and keeps
// the site for offline use. The build puts it at the end of stelvaro.js.
(() => {
  'use strict';
  StelvaroModule().then((program) => {
    program.start();
    // The banner once the window answers, not before.
    for (const picture of document.querySelectorAll('img[data-src]')) picture.src = picture.dataset.src;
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
  if ('serviceWorker' in navigator) {
    // A worker that takes over from another has installed a new version: the
    // page says so and leaves the reload to its user, who may be typing.
    let controlled = navigator.serviceWorker.controller !== null;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (controlled) document.getElementById('UpdateNotice').hidden = false;
      controlled = true;
    });
    // Once the page has loaded: the worker's install should not compete with
    // the window's start.
    addEventListener('load', () => navigator.serviceWorker.register('service-worker.js'));
  }
})();
