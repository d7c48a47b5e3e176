// What the game's C code needs from emscripten's own JavaScript beyond what
// it finds by itself: SDL's audio resumes the page's audio on the first touch
// through autoResumeAudioContext, and calls back through dynCall.
mergeInto(LibraryManager.library, {
  quenby_page_library__deps: ['$autoResumeAudioContext', '$dynCall'],
  quenby_page_library: function () {},
});
