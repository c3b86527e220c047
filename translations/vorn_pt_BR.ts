<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>vorn::Choices</name>
    <message>
        <source>H.264 (most compatible)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any (best available)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>96 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>128 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>192 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>256 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>320 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAC (most compatible)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opus (best quality)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::CookieFile</name>
    <message>
        <source>That cookies file isn&apos;t there any more - choose it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That cookies file can&apos;t be read - check that you may open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That file is far too big to be a cookies file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That isn&apos;t a Netscape cookies file - export one with a cookies.txt browser extension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That cookies file holds no cookies - export it again while you are signed in.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::DesktopNotifier</name>
    <message>
        <source>Downloaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::DownloadForm</name>
    <message>
        <source>Video URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No video loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste a link and press Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploader and length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio only (no video)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut out a section - drag the handles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load a video to trim it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos in the playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download 1 video</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Download %n videos</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist · 1 video</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Playlist · %n videos</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>no picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no preview frames for this one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not available for this video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::DownloadQueue</name>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download queue could not be read; it starts empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download queue could not be read and was set aside as %1; it starts empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 saved download could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n saved downloads could not be read.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 saved download could not be read; the queue file was kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n saved downloads could not be read; the queue file was kept as %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::DownloadsPanel</name>
    <message>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paused at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume at start: on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume at start: off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing here yet. Downloads you start appear in this list.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::EngineFind</name>
    <message>
        <source>yt-dlp: not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yt-dlp %1 (kept up to date by %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yt-dlp %1 (beside the program)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yt-dlp %1 (system package)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yt-dlp %1 (found on PATH)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JavaScript runtime: none (some YouTube videos may not load)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JavaScript runtime: %1 (kept up to date)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JavaScript runtime: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::EngineKeeper</name>
    <message>
        <source>yt-dlp is being updated already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yt-dlp will be updated when the download has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating yt-dlp...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::EngineUpdate</name>
    <message>
        <source>%1 updated to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is up to date (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not updated: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::EntryPicker</name>
    <message>
        <source>Videos in the playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unavailable: private or removed by the site</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Estimate</name>
    <message>
        <source>audio only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download size: roughly %1 MB     (%2, %3 section)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download size: ~%1 MB     (%2, whole video)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated size: unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated size: load a video first</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Failures</name>
    <message>
        <source>The browser keeps its cookies locked while it runs - close the browser and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The browser&apos;s cookies are locked with a key this program can&apos;t reach - use Firefox or a cookies file instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That browser profile isn&apos;t there any more - choose another in Options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cookies file can&apos;t be read as one - export it again or choose another in Options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot, which a signed-in browser shows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That video is age-restricted, so it needs a signed-in browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That video is for the channel&apos;s members, so it needs their signed-in browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That video is private, so only an account allowed to see it can load it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That video is blocked in this country.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That quality isn&apos;t offered for this video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t find a video there - this engine version doesn&apos;t support that site.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That video needs a sign-in, so it can&apos;t be read without a signed-in browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That video isn&apos;t available any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the site. Check your internet connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t load that link: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That doesn&apos;t look like a link. Paste a full web address.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::InfoPanel</name>
    <message>
        <source>Paste a link, preview it, trim it to the part you want, and download it at the quality and codec you pick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a downloader for any URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links are read through yt-dlp, which supports around 1800 media sites: YouTube, Vimeo, Twitch, Reddit, TikTok, SoundCloud and many more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A direct link to a file, like a .zip or a PDF, is not something it can take. If a link is not one it can read, it says so instead of trying anyway.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify when a download ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Job</name>
    <message>
        <source>Failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading... %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merging / converting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done - %1 cut %2-%3, cut exactly, re-encoded only at the ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done - %1 cut %2-%3, re-encoded for an exact cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done - audio saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1p was the highest available for this codec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done - %1   video: %2   audio: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no folder to save into</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That quality isn&apos;t offered for this video - trying %1p instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yt-dlp finished without reporting a saved file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the saved file is missing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutting...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::JobText</name>
    <message>
        <source>audio %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cut %1-%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB/s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::LanguageSection</name>
    <message>
        <source>System language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program speaks the language you pick from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Links</name>
    <message>
        <source>&quot;%1&quot; is not a link the program can load.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large to be a file of links.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a link or a file of links.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no link in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no link in what was dropped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::MainWindow</name>
    <message>
        <source>Loads and downloads no longer sign in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loads and downloads sign in with %1 from now on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a cookies file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cookies files (*.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Update the engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load the copied link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no link to drop here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop to load the link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded. This video is in a playlist - click to load the whole list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program is already open in another window; downloads started here are not kept for next time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 is available - click to download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Downloads, %n under way</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste a link first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Drop to queue %n links</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vorn::NativeHost</name>
    <message>
        <source>The message was cut off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The message is larger than a link can be.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The message is not a JSON object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The message holds no link the program can load.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::OptionsPanel</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sites that want a signed-in user read the cookies of the browser you pick, where the browser keeps them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offer a link I copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the window comes to the front with a new link on the clipboard, the status line offers to load it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Playlist</name>
    <message>
        <source>1 video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No videos picked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 known for %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::QuitQuestion</name>
    <message>
        <source>1 download is still running. Stop it and quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n downloads are still running. Stop them and quit?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop and quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep downloading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::RangeSlider</name>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Runner</name>
    <message>
        <source>yt-dlp is not installed. Put yt-dlp.exe beside this program, or install it with &quot;pip install yt-dlp&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yt-dlp is not installed. Install it with your package manager (for example &quot;apt install yt-dlp&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Screen</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Session</name>
    <message>
        <source>Queued 1 link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That playlist is empty - there is nothing in it to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the playlist...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading video info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded. Drag the handles to trim, then Download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded, but every video in this playlist is private or gone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded. Pick the videos, then Download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queued - it starts when a running download ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Queued %n links</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Pick at least one video first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queued %1 into the folder &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 video</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n videos</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vorn::Settings</name>
    <message>
        <source>Your settings could not be read; defaults are in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings could not be read and were set aside as %1; defaults are in use.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::SignIn</name>
    <message>
        <source>Cookies file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cookies file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again signed in with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again with a cookies file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded with the cookies file - click to keep signing in with it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded with the cookies file - click to keep signing in with it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded signed in with %1 - click to keep signing in with it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded signed in with %1 - click to keep signing in with it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cookies file...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::StatusRow</name>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::TitleButton</name>
    <message>
        <source>About this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
