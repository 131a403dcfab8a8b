// The bare page is up: one box, one label, nothing to load.
'use strict';
performance.mark('stelvaro-window-ready');
