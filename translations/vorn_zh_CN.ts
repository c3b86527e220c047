<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>vorn::Choices</name>
    <message>
        <source>H.264 (most compatible)</source>
        <translation>H.264（兼容性最好）</translation>
    </message>
    <message>
        <source>Any (best available)</source>
        <translation>任意（最佳可用）</translation>
    </message>
    <message>
        <source>96 kbps</source>
        <translation>96 kbps</translation>
    </message>
    <message>
        <source>128 kbps</source>
        <translation>128 kbps</translation>
    </message>
    <message>
        <source>192 kbps</source>
        <translation>192 kbps</translation>
    </message>
    <message>
        <source>256 kbps</source>
        <translation>256 kbps</translation>
    </message>
    <message>
        <source>320 kbps</source>
        <translation>320 kbps</translation>
    </message>
    <message>
        <source>Best available</source>
        <translation>最佳可用</translation>
    </message>
    <message>
        <source>AAC (most compatible)</source>
        <translation>AAC（兼容性最好）</translation>
    </message>
    <message>
        <source>Opus (best quality)</source>
        <translation>Opus（音质最佳）</translation>
    </message>
</context>
<context>
    <name>vorn::ContentOptions</name>
    <message>
        <source>Give the address of a SponsorBlock server, such as %1.</source>
        <translation>请填写 SponsorBlock 服务器的地址，例如 %1。</translation>
    </message>
    <message>
        <source>That isn&apos;t a web address - it should start with https:// and name a server.</source>
        <translation>这不是网址：应以 https:// 开头并指明服务器。</translation>
    </message>
    <message>
        <source>subtitles all</source>
        <translation>全部字幕</translation>
    </message>
    <message>
        <source>subtitles %1</source>
        <translation>字幕 %1</translation>
    </message>
    <message>
        <source>subtitles all as SRT</source>
        <translation>全部字幕（SRT）</translation>
    </message>
    <message>
        <source>subtitles %1 as SRT</source>
        <translation>字幕 %1（SRT）</translation>
    </message>
    <message>
        <source>subtitles all as VTT</source>
        <translation>全部字幕（VTT）</translation>
    </message>
    <message>
        <source>subtitles %1 as VTT</source>
        <translation>字幕 %1（VTT）</translation>
    </message>
    <message>
        <source>tags and cover</source>
        <translation>标签和封面</translation>
    </message>
    <message>
        <source>no tags</source>
        <translation>无标签</translation>
    </message>
    <message>
        <source>split by chapters</source>
        <translation>按章节拆分</translation>
    </message>
    <message>
        <source>SponsorBlock marked</source>
        <translation>SponsorBlock：标记</translation>
    </message>
    <message>
        <source>SponsorBlock removed</source>
        <translation>SponsorBlock：删除</translation>
    </message>
    <message>
        <source>subtitles %1 kept beside the file: they could not be put into it</source>
        <translation>字幕 %1 无法嵌入文件，已保存在文件旁</translation>
    </message>
    <message>
        <source>subtitles: %1</source>
        <translation>字幕：%1</translation>
    </message>
    <message>
        <source>subtitles beside the file: %1</source>
        <translation>文件旁的字幕：%1</translation>
    </message>
    <message>
        <source>removed %1 of SponsorBlock segments</source>
        <translation>已删除 SponsorBlock 片段（%1）</translation>
    </message>
    <message>
        <source>no chapters to split by</source>
        <translation>没有可拆分的章节</translation>
    </message>
    <message>
        <source>split into 1 chapter</source>
        <translation>已拆分为 1 个章节</translation>
    </message>
    <message numerus="yes">
        <source>split into %n chapters</source>
        <translation>
            <numerusform>已拆分为 %n 个章节</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vorn::ContentSection</name>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Mark them as chapters</source>
        <translation>标记为章节</translation>
    </message>
    <message>
        <source>Remove them</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Into the file</source>
        <translation>嵌入文件</translation>
    </message>
    <message>
        <source>Beside it, as SRT</source>
        <translation>单独保存为 SRT</translation>
    </message>
    <message>
        <source>Beside it, as VTT</source>
        <translation>单独保存为 VTT</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1, automatic</source>
        <translation>%1（自动生成）</translation>
    </message>
</context>
<context>
    <name>vorn::CookieFile</name>
    <message>
        <source>That cookies file isn&apos;t there any more - choose it again.</source>
        <translation>该 Cookie 文件已不存在，请重新选择。</translation>
    </message>
    <message>
        <source>That cookies file can&apos;t be read - check that you may open it.</source>
        <translation>无法读取该 Cookie 文件，请检查你是否有权限打开它。</translation>
    </message>
    <message>
        <source>That file is far too big to be a cookies file.</source>
        <translation>该文件太大，不可能是 Cookie 文件。</translation>
    </message>
    <message>
        <source>That isn&apos;t a Netscape cookies file - export one with a cookies.txt browser extension.</source>
        <translation>这不是 Netscape 格式的 Cookie 文件，请用 cookies.txt 类浏览器扩展导出。</translation>
    </message>
    <message>
        <source>That cookies file holds no cookies - export it again while you are signed in.</source>
        <translation>该 Cookie 文件中没有任何 Cookie，请在登录状态下重新导出。</translation>
    </message>
</context>
<context>
    <name>vorn::DesktopNotifier</name>
    <message>
        <source>Downloaded: %1</source>
        <translation>已下载：%1</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>下载失败：%1</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>显示窗口</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadForm</name>
    <message>
        <source>Video URL</source>
        <translation>视频网址</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>No video loaded</source>
        <translation>未加载视频</translation>
    </message>
    <message>
        <source>Video title</source>
        <translation>视频标题</translation>
    </message>
    <message>
        <source>Paste a link and press Load</source>
        <translation>粘贴链接，然后点击“加载”</translation>
    </message>
    <message>
        <source>Uploader and length</source>
        <translation>上传者和时长</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>画质</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>视频编码</translation>
    </message>
    <message>
        <source>Audio quality</source>
        <translation>音质</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>音频编码</translation>
    </message>
    <message>
        <source>Audio only (no video)</source>
        <translation>仅音频（不含视频）</translation>
    </message>
    <message>
        <source>Cut out a section - drag the handles</source>
        <translation>截取片段：拖动滑块</translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation>完整视频</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Load a video to trim it</source>
        <translation>加载视频后即可裁剪</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>片段</translation>
    </message>
    <message>
        <source>Estimated size</source>
        <translation>预计大小</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>保存到</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>下载进度</translation>
    </message>
    <message>
        <source>Videos in the playlist</source>
        <translation>播放列表中的视频</translation>
    </message>
    <message>
        <source>Download 1 video</source>
        <translation>下载 1 个视频</translation>
    </message>
    <message numerus="yes">
        <source>Download %n videos</source>
        <translation>
            <numerusform>下载 %n 个视频</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled playlist</source>
        <translation>未命名播放列表</translation>
    </message>
    <message>
        <source>Playlist · 1 video</source>
        <translation>播放列表 · 1 个视频</translation>
    </message>
    <message numerus="yes">
        <source>Playlist · %n videos</source>
        <translation>
            <numerusform>播放列表 · %n 个视频</numerusform>
        </translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>无图片</translation>
    </message>
    <message>
        <source>%1 long</source>
        <translation>时长 %1</translation>
    </message>
    <message>
        <source>no preview frames for this one</source>
        <translation>此视频没有预览帧</translation>
    </message>
    <message>
        <source>not available for this video</source>
        <translation>此视频不可用</translation>
    </message>
    <message>
        <source>FLAC and WAV keep every bit, so there is no bitrate to choose</source>
        <translation>FLAC 和 WAV 保留全部数据，无需选择码率</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadQueue</name>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>The download queue could not be read; it starts empty.</source>
        <translation>无法读取下载队列，将以空队列开始。</translation>
    </message>
    <message>
        <source>The download queue could not be read and was set aside as %1; it starts empty.</source>
        <translation>无法读取下载队列，已将其另存为 %1，将以空队列开始。</translation>
    </message>
    <message>
        <source>1 saved download could not be read.</source>
        <translation>有 1 个已保存的下载无法读取。</translation>
    </message>
    <message numerus="yes">
        <source>%n saved downloads could not be read.</source>
        <translation>
            <numerusform>有 %n 个已保存的下载无法读取。</numerusform>
        </translation>
    </message>
    <message>
        <source>1 saved download could not be read; the queue file was kept as %1.</source>
        <translation>有 1 个已保存的下载无法读取；队列文件已保留为 %1。</translation>
    </message>
    <message numerus="yes">
        <source>%n saved downloads could not be read; the queue file was kept as %1.</source>
        <translation>
            <numerusform>有 %n 个已保存的下载无法读取；队列文件已保留为 %1。</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>正在开始...</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadsPanel</name>
    <message>
        <source>Downloads</source>
        <translation>下载列表</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>stopping</source>
        <translation>正在停止</translation>
    </message>
    <message>
        <source>paused at %1</source>
        <translation>已暂停于 %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>从列表中移除</translation>
    </message>
    <message>
        <source>%1 at a time</source>
        <translation>同时 %1 个</translation>
    </message>
    <message>
        <source>Resume at start: on</source>
        <translation>启动时继续下载：开</translation>
    </message>
    <message>
        <source>Resume at start: off</source>
        <translation>启动时继续下载：关</translation>
    </message>
    <message>
        <source>Nothing here yet. Downloads you start appear in this list.</source>
        <translation>这里还没有内容。你开始的下载会显示在此列表中。</translation>
    </message>
</context>
<context>
    <name>vorn::EngineFind</name>
    <message>
        <source>yt-dlp: not found</source>
        <translation>yt-dlp：未找到</translation>
    </message>
    <message>
        <source>yt-dlp %1 (kept up to date by %2)</source>
        <translation>yt-dlp %1（由 %2 保持更新）</translation>
    </message>
    <message>
        <source>yt-dlp %1 (beside the program)</source>
        <translation>yt-dlp %1（位于程序所在文件夹）</translation>
    </message>
    <message>
        <source>yt-dlp %1 (system package)</source>
        <translation>yt-dlp %1（系统软件包）</translation>
    </message>
    <message>
        <source>yt-dlp %1 (found on PATH)</source>
        <translation>yt-dlp %1（在 PATH 中找到）</translation>
    </message>
    <message>
        <source>JavaScript runtime: none (some YouTube videos may not load)</source>
        <translation>JavaScript 运行时：无（部分 YouTube 视频可能无法加载）</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1 (kept up to date)</source>
        <translation>JavaScript 运行时：%1（保持更新）</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1</source>
        <translation>JavaScript 运行时：%1</translation>
    </message>
</context>
<context>
    <name>vorn::EngineKeeper</name>
    <message>
        <source>yt-dlp is being updated already.</source>
        <translation>yt-dlp 已在更新中。</translation>
    </message>
    <message>
        <source>yt-dlp will be updated when the download has finished.</source>
        <translation>yt-dlp 将在下载完成后更新。</translation>
    </message>
    <message>
        <source>Updating yt-dlp...</source>
        <translation>正在更新 yt-dlp...</translation>
    </message>
</context>
<context>
    <name>vorn::EngineUpdate</name>
    <message>
        <source>%1 updated to %2</source>
        <translation>%1 已更新到 %2</translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <translation>%1 已是最新版本</translation>
    </message>
    <message>
        <source>%1 is up to date (%2)</source>
        <translation>%1 已是最新版本（%2）</translation>
    </message>
    <message>
        <source>%1 was not updated: %2</source>
        <translation>%1 未更新：%2</translation>
    </message>
</context>
<context>
    <name>vorn::EntryPicker</name>
    <message>
        <source>Videos in the playlist</source>
        <translation>播放列表中的视频</translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <translation>已选 %1 个，共 %2 个</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>None</source>
        <translation>全不选</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Untitled video</source>
        <translation>未命名视频</translation>
    </message>
    <message>
        <source>unavailable: private or removed by the site</source>
        <translation>不可用：私密视频或已被网站删除</translation>
    </message>
</context>
<context>
    <name>vorn::Estimate</name>
    <message>
        <source>audio only</source>
        <translation>仅音频</translation>
    </message>
    <message>
        <source>Download size: roughly %1 MB     (%2, %3 section)</source>
        <translation>下载大小：约 %1 MB     （%2，片段 %3）</translation>
    </message>
    <message>
        <source>Download size: ~%1 MB     (%2, whole video)</source>
        <translation>下载大小：约 %1 MB     （%2，完整视频）</translation>
    </message>
    <message>
        <source>Estimated size: unavailable</source>
        <translation>预计大小：不可用</translation>
    </message>
    <message>
        <source>Estimated size: load a video first</source>
        <translation>预计大小：请先加载视频</translation>
    </message>
    <message>
        <source>Download size: ~%1 MB     (%2, %3 without SponsorBlock segments)</source>
        <translation>下载大小：约 %1 MB     （%2，去除 SponsorBlock 分段后 %3）</translation>
    </message>
</context>
<context>
    <name>vorn::Failures</name>
    <message>
        <source>The browser keeps its cookies locked while it runs - close the browser and try again.</source>
        <translation>浏览器运行时会锁定其 Cookie，请关闭浏览器后重试。</translation>
    </message>
    <message>
        <source>The browser&apos;s cookies are locked with a key this program can&apos;t reach - use Firefox or a cookies file instead.</source>
        <translation>浏览器的 Cookie 用本程序无法获取的密钥加密了，请改用 Firefox 或 Cookie 文件。</translation>
    </message>
    <message>
        <source>That browser profile isn&apos;t there any more - choose another in Options.</source>
        <translation>该浏览器配置文件已不存在，请在“选项”中另选一个。</translation>
    </message>
    <message>
        <source>The cookies file can&apos;t be read as one - export it again or choose another in Options.</source>
        <translation>无法将该文件作为 Cookie 文件读取，请重新导出，或在“选项”中另选一个。</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot, which a signed-in browser shows.</source>
        <translation>网站需要确认你不是机器人，已登录的浏览器可以证明这一点。</translation>
    </message>
    <message>
        <source>That video is age-restricted, so it needs a signed-in browser.</source>
        <translation>该视频有年龄限制，因此需要已登录的浏览器。</translation>
    </message>
    <message>
        <source>That video is for the channel&apos;s members, so it needs their signed-in browser.</source>
        <translation>该视频仅限频道会员观看，因此需要会员已登录的浏览器。</translation>
    </message>
    <message>
        <source>That video is private, so only an account allowed to see it can load it.</source>
        <translation>该视频是私密视频，只有获准观看的帐号才能加载。</translation>
    </message>
    <message>
        <source>That video is blocked in this country.</source>
        <translation>该视频在此国家/地区被屏蔽。</translation>
    </message>
    <message>
        <source>That quality isn&apos;t offered for this video.</source>
        <translation>此视频不提供该画质。</translation>
    </message>
    <message>
        <source>Couldn&apos;t find a video there - this engine version doesn&apos;t support that site.</source>
        <translation>该网址中找不到视频，此版本的引擎不支持该网站。</translation>
    </message>
    <message>
        <source>That video needs a sign-in, so it can&apos;t be read without a signed-in browser.</source>
        <translation>该视频需要登录，没有已登录的浏览器就无法读取。</translation>
    </message>
    <message>
        <source>That video isn&apos;t available any more.</source>
        <translation>该视频已不再可用。</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the site. Check your internet connection and try again.</source>
        <translation>无法连接到网站。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>Couldn&apos;t load that link: %1</source>
        <translation>无法加载该链接：%1</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like a link. Paste a full web address.</source>
        <translation>这看起来不像链接。请粘贴完整的网址。</translation>
    </message>
</context>
<context>
    <name>vorn::GeneralSection</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Sites that want a signed-in user read the cookies of the browser you pick, where the browser keeps them.</source>
        <translation>对于需要登录的网站，将从你所选浏览器的存储位置直接读取其 Cookie。</translation>
    </message>
    <message>
        <source>Sign in with</source>
        <translation>登录方式</translation>
    </message>
    <message>
        <source>When the window comes to the front with a new link on the clipboard, the status line offers to load it.</source>
        <translation>窗口切换到前台时，如果剪贴板中有新链接，状态栏会提示加载它。</translation>
    </message>
    <message>
        <source>Offer a link I copy</source>
        <translation>提示加载我复制的链接</translation>
    </message>
</context>
<context>
    <name>vorn::InFileSection</name>
    <message>
        <source>Chapters, tags and cover art</source>
        <translation>章节、标签和封面</translation>
    </message>
    <message>
        <source>The site&apos;s chapters, the title, uploader, date and description, and the thumbnail as the cover.</source>
        <translation>网站提供的章节，标题、上传者、日期和简介，以及用作封面的缩略图。</translation>
    </message>
    <message>
        <source>Add them to audio files</source>
        <translation>添加到音频文件</translation>
    </message>
    <message>
        <source>Add them to video files</source>
        <translation>添加到视频文件</translation>
    </message>
    <message>
        <source>One file per chapter, named with its number and title, in a folder named after the video.</source>
        <translation>每个章节一个文件，以章节序号和标题命名，存放在以视频命名的文件夹中。</translation>
    </message>
    <message>
        <source>Split by chapters</source>
        <translation>按章节拆分</translation>
    </message>
</context>
<context>
    <name>vorn::InfoPanel</name>
    <message>
        <source>Paste a link, preview it, trim it to the part you want, and download it at the quality and codec you pick.</source>
        <translation>粘贴链接并预览，裁剪出你想要的部分，然后以你选择的画质和编码下载。</translation>
    </message>
    <message>
        <source>This is not a downloader for any URL.</source>
        <translation>这不是一个能下载任意网址的下载器。</translation>
    </message>
    <message>
        <source>Links are read through yt-dlp, which supports around 1800 media sites: YouTube, Vimeo, Twitch, Reddit, TikTok, SoundCloud and many more.</source>
        <translation>链接通过 yt-dlp 读取，它支持约 1800 个媒体网站：YouTube、Vimeo、Twitch、Reddit、TikTok、SoundCloud 等等。</translation>
    </message>
    <message>
        <source>A direct link to a file, like a .zip or a PDF, is not something it can take. If a link is not one it can read, it says so instead of trying anyway.</source>
        <translation>它不接受指向文件的直接链接，例如 .zip 或 PDF。遇到无法读取的链接时，它会直接告诉你，而不会勉强尝试。</translation>
    </message>
    <message>
        <source>Notify when a download ends</source>
        <translation>下载结束时通知</translation>
    </message>
    <message>
        <source>Update automatically</source>
        <translation>自动更新</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>立即更新</translation>
    </message>
</context>
<context>
    <name>vorn::Job</name>
    <message>
        <source>Failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>Downloading... %1</source>
        <translation>正在下载... %1</translation>
    </message>
    <message>
        <source>Merging / converting...</source>
        <translation>正在合并/转换...</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Done - %1 cut %2-%3, cut exactly, re-encoded only at the ends</source>
        <translation>完成：%1，截取 %2-%3，精确剪切，仅两端重新编码</translation>
    </message>
    <message>
        <source>Done - %1 cut %2-%3, re-encoded for an exact cut</source>
        <translation>完成：%1，截取 %2-%3，为精确剪切而重新编码</translation>
    </message>
    <message>
        <source>Done - audio saved to %1</source>
        <translation>完成：音频已保存到 %1</translation>
    </message>
    <message>
        <source>%1p was the highest available for this codec</source>
        <translation>此编码可用的最高画质为 %1p</translation>
    </message>
    <message>
        <source>Done - %1   video: %2   audio: %3</source>
        <translation>完成：%1   视频：%2   音频：%3</translation>
    </message>
    <message>
        <source>no folder to save into</source>
        <translation>没有可保存的文件夹</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>已存在同名文件</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>正在开始...</translation>
    </message>
    <message>
        <source>That quality isn&apos;t offered for this video - trying %1p instead.</source>
        <translation>此视频不提供该画质，改为尝试 %1p。</translation>
    </message>
    <message>
        <source>yt-dlp finished without reporting a saved file</source>
        <translation>yt-dlp 已结束，但没有报告保存的文件</translation>
    </message>
    <message>
        <source>the saved file is missing: %1</source>
        <translation>找不到已保存的文件：%1</translation>
    </message>
    <message>
        <source>Cutting...</source>
        <translation>正在剪切...</translation>
    </message>
    <message>
        <source>the file was saved outside the chosen folder: %1</source>
        <translation>文件被保存到了所选文件夹之外：%1</translation>
    </message>
    <message>
        <source>SponsorBlock could not be reached: no segments were marked or removed</source>
        <translation>无法连接 SponsorBlock：未标记或移除任何分段</translation>
    </message>
</context>
<context>
    <name>vorn::JobText</name>
    <message>
        <source>audio %1</source>
        <translation>音频 %1</translation>
    </message>
    <message>
        <source>cut %1-%2</source>
        <translation>截取 %1-%2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>剩余 %1</translation>
    </message>
    <message>
        <source>%1 MB/s</source>
        <translation>%1 MB/s</translation>
    </message>
    <message>
        <source>%1 KB/s</source>
        <translation>%1 KB/s</translation>
    </message>
    <message>
        <source>queued</source>
        <translation>排队中</translation>
    </message>
    <message>
        <source>running</source>
        <translation>进行中</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>done</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
</context>
<context>
    <name>vorn::LanguageSection</name>
    <message>
        <source>System language</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>The program speaks the language you pick from its next start.</source>
        <translation>所选语言将在程序下次启动时生效。</translation>
    </message>
</context>
<context>
    <name>vorn::Links</name>
    <message>
        <source>&quot;%1&quot; is not a link the program can load.</source>
        <translation>“%1”不是程序可以加载的链接。</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>%1 is too large to be a file of links.</source>
        <translation>%1 太大，不可能是链接文件。</translation>
    </message>
    <message>
        <source>%1 is not a link or a file of links.</source>
        <translation>%1 既不是链接，也不是链接文件。</translation>
    </message>
    <message>
        <source>There is no link in %1.</source>
        <translation>%1 中没有链接。</translation>
    </message>
    <message>
        <source>There is no link in what was dropped.</source>
        <translation>拖放的内容中没有链接。</translation>
    </message>
</context>
<context>
    <name>vorn::MainWindow</name>
    <message>
        <source>Loads and downloads no longer sign in.</source>
        <translation>加载和下载将不再登录。</translation>
    </message>
    <message>
        <source>Loads and downloads sign in with %1 from now on.</source>
        <translation>从现在起，加载和下载将使用 %1 登录。</translation>
    </message>
    <message>
        <source>Choose a cookies file</source>
        <translation>选择 Cookie 文件</translation>
    </message>
    <message>
        <source>Cookies files (*.txt);;All files (*)</source>
        <translation>Cookie 文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source> Update the engine</source>
        <translation> 更新引擎</translation>
    </message>
    <message>
        <source>Load the copied link</source>
        <translation>加载复制的链接</translation>
    </message>
    <message>
        <source>There is no link to drop here</source>
        <translation>没有可以拖放到这里的链接</translation>
    </message>
    <message>
        <source>Drop to load the link</source>
        <translation>松开以加载链接</translation>
    </message>
    <message>
        <source>Loaded. This video is in a playlist - click to load the whole list</source>
        <translation>已加载。此视频属于一个播放列表，点击可加载整个列表</translation>
    </message>
    <message>
        <source>The program is already open in another window; downloads started here are not kept for next time.</source>
        <translation>程序已在另一个窗口中打开；在这里开始的下载不会保留到下次。</translation>
    </message>
    <message>
        <source>Version %1 is available - click to download</source>
        <translation>新版本 %1 已发布，点击下载</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>保存到</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载列表</translation>
    </message>
    <message numerus="yes">
        <source>Downloads, %n under way</source>
        <translation>
            <numerusform>下载列表，%n 个进行中</numerusform>
        </translation>
    </message>
    <message>
        <source>No URL</source>
        <translation>没有网址</translation>
    </message>
    <message>
        <source>Paste a link first.</source>
        <translation>请先粘贴链接。</translation>
    </message>
    <message numerus="yes">
        <source>Drop to queue %n links</source>
        <translation>
            <numerusform>松开以将 %n 个链接加入队列</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy works: a test page came through it.</source>
        <translation>代理可用：测试页面已通过它成功加载。</translation>
    </message>
    <message>
        <source>Nothing came through the proxy: %1</source>
        <translation>通过代理未获取到任何内容：%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the language, so the program starts in the one it speaks now.</source>
        <translation>无法保存语言设置，程序下次仍将以当前语言启动。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the options, so the change holds only until the program closes.</source>
        <translation>无法保存选项，此更改仅在程序关闭前有效。</translation>
    </message>
</context>
<context>
    <name>vorn::NameSection</name>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Uploader</source>
        <translation>上传者</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Playlist index</source>
        <translation>播放列表序号</translation>
    </message>
    <message>
        <source>Playlist title</source>
        <translation>播放列表标题</translation>
    </message>
    <message>
        <source>{%1} isn&apos;t a field; the fields are %2.</source>
        <translation>{%1} 不是字段；可用的字段有：%2。</translation>
    </message>
    <message>
        <source>Each { needs its }, around one of the fields.</source>
        <translation>每个 { 都需要对应的 }，中间是一个字段。</translation>
    </message>
    <message>
        <source>A name can&apos;t start at another folder: files always go into the folder you chose.</source>
        <translation>名称不能从其他文件夹开始：文件总是保存在你选择的文件夹中。</translation>
    </message>
    <message>
        <source>A name can&apos;t hold a folder of dots, which would lead out of the folder you chose.</source>
        <translation>名称不能包含只由点组成的文件夹，那样会跳出你选择的文件夹。</translation>
    </message>
    <message>
        <source>A / needs a folder name on both sides.</source>
        <translation>/ 的两侧都需要有文件夹名。</translation>
    </message>
    <message>
        <source>A name needs {title} or {id}, so that each video gets a file of its own.</source>
        <translation>名称需要包含 {title} 或 {id}，这样每个视频才会有自己的文件。</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>文件命名</translation>
    </message>
    <message>
        <source>Fields in braces take the video&apos;s own values; a / makes a folder inside the chosen one.</source>
        <translation>花括号中的字段取视频自身的值；/ 会在所选文件夹内建立子文件夹。</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Put in %1</source>
        <translation>插入字段 %1</translation>
    </message>
    <message>
        <source>Load a video to see the name it would get.</source>
        <translation>加载视频后即可看到它将使用的文件名。</translation>
    </message>
    <message>
        <source>The loaded video would be saved as %1</source>
        <translation>已加载的视频将保存为 %1</translation>
    </message>
</context>
<context>
    <name>vorn::NativeHost</name>
    <message>
        <source>The message was cut off.</source>
        <translation>消息被截断了。</translation>
    </message>
    <message>
        <source>The message is larger than a link can be.</source>
        <translation>消息长度超过了链接可能的长度。</translation>
    </message>
    <message>
        <source>The message is not a JSON object.</source>
        <translation>消息不是 JSON 对象。</translation>
    </message>
    <message>
        <source>The message holds no link the program can load.</source>
        <translation>消息中没有程序可以加载的链接。</translation>
    </message>
    <message>
        <source>The program could not be started.</source>
        <translation>无法启动程序。</translation>
    </message>
</context>
<context>
    <name>vorn::NetworkSection</name>
    <message>
        <source>%1 (measured best)</source>
        <translation>%1（实测最佳）</translation>
    </message>
    <message>
        <source>A proxy address is a host and a port, as in socks5://127.0.0.1:1080.</source>
        <translation>代理地址由主机和端口组成，例如 socks5://127.0.0.1:1080。</translation>
    </message>
    <message>
        <source>The proxy&apos;s port is a number from 1 to 65535.</source>
        <translation>代理端口是 1 到 65535 之间的数字。</translation>
    </message>
    <message>
        <source>A proxy that needs a user name and password can&apos;t be used yet: it would be kept in the clear.</source>
        <translation>暂不支持需要用户名和密码的代理：它们会以明文保存。</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>For each download, in MB/s unless you write KB/s; empty for none.</source>
        <translation>针对每个下载，单位为 MB/s，也可写 KB/s；留空表示不限速。</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>不限速</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>限速</translation>
    </message>
    <message>
        <source>Write a speed from 10 KB/s to 10 GB/s, as in 2 MB/s or 500 KB/s.</source>
        <translation>请输入 10 KB/s 到 10 GB/s 之间的速度，例如 2 MB/s 或 500 KB/s。</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Test the proxy</source>
        <translation>测试代理</translation>
    </message>
    <message>
        <source>Write a proxy&apos;s address to test it.</source>
        <translation>请输入代理地址再进行测试。</translation>
    </message>
    <message>
        <source>For videos a site serves in many small pieces: several at once hide the wait before each.</source>
        <translation>适用于网站分成许多小分片提供的视频：同时下载多个分片可以省去每个分片前的等待。</translation>
    </message>
    <message>
        <source>Fragments at once</source>
        <translation>并发分片数</translation>
    </message>
    <message>
        <source>Trying the proxy...</source>
        <translation>正在测试代理...</translation>
    </message>
    <message>
        <source>A proxy address starts with http:// or socks5://.</source>
        <translation>代理地址以 http:// 或 socks5:// 开头。</translation>
    </message>
    <message>
        <source>Add the proxy&apos;s port after a colon, as in socks5://127.0.0.1:1080.</source>
        <translation>请在冒号后加上代理的端口，例如 socks5://127.0.0.1:1080。</translation>
    </message>
    <message>
        <source>The media engine can&apos;t reach a proxy over https://, so give the proxy&apos;s http:// or socks5:// address.</source>
        <translation>引擎无法通过 https:// 连接代理，请填写代理的 http:// 或 socks5:// 地址。</translation>
    </message>
    <message>
        <source>http or socks5 with a host and a port; empty to connect directly.</source>
        <translation>http 或 socks5，加上主机和端口；留空则直接连接。</translation>
    </message>
</context>
<context>
    <name>vorn::OptionsPanel</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
</context>
<context>
    <name>vorn::OutputOptions</name>
    <message>
        <source>named %1</source>
        <translation>命名为 %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>最高 %1</translation>
    </message>
    <message>
        <source>through a proxy</source>
        <translation>经由代理</translation>
    </message>
    <message>
        <source>1 fragment at once</source>
        <translation>同时下载 1 个分片</translation>
    </message>
    <message numerus="yes">
        <source>%n fragments at once</source>
        <translation>
            <numerusform>同时下载 %n 个分片</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vorn::OutputSection</name>
    <message>
        <source>MP4</source>
        <translation>MP4</translation>
    </message>
    <message>
        <source>MKV</source>
        <translation>MKV</translation>
    </message>
    <message>
        <source>WebM</source>
        <translation>WebM</translation>
    </message>
    <message>
        <source>As the audio codec</source>
        <translation>与音频编码一致</translation>
    </message>
    <message>
        <source>M4A</source>
        <translation>M4A</translation>
    </message>
    <message>
        <source>FLAC (lossless)</source>
        <translation>FLAC（无损）</translation>
    </message>
    <message>
        <source>WAV (lossless)</source>
        <translation>WAV（无损）</translation>
    </message>
    <message>
        <source>OGG Vorbis</source>
        <translation>OGG Vorbis</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>MP4 plays everywhere and MKV holds any codec; WebM holds only VP9 or AV1 video with Opus audio, so the form&apos;s codecs must be those.</source>
        <translation>MP4 几乎到处都能播放，MKV 可容纳任何编码；WebM 只能容纳 VP9 或 AV1 视频和 Opus 音频，因此表单中的编码必须是这些。</translation>
    </message>
    <message>
        <source>Video container</source>
        <translation>视频容器</translation>
    </message>
    <message>
        <source>For audio downloads. FLAC and WAV keep every bit, so the form&apos;s audio quality has nothing to choose for them.</source>
        <translation>用于仅下载音频时。FLAC 和 WAV 保留全部数据，因此表单中的音质对它们不起作用。</translation>
    </message>
    <message>
        <source>Audio format</source>
        <translation>音频格式</translation>
    </message>
</context>
<context>
    <name>vorn::Playlist</name>
    <message>
        <source>1 video</source>
        <translation>1 个视频</translation>
    </message>
    <message>
        <source>No videos picked</source>
        <translation>未选择视频</translation>
    </message>
    <message>
        <source>%1 known for %2</source>
        <translation>%1（已知 %2 个视频的时长）</translation>
    </message>
</context>
<context>
    <name>vorn::QuitQuestion</name>
    <message>
        <source>1 download is still running. Stop it and quit?</source>
        <translation>还有 1 个下载正在进行。要停止并退出吗？</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads are still running. Stop them and quit?</source>
        <translation>
            <numerusform>还有 %n 个下载正在进行。要全部停止并退出吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Stop and quit</source>
        <translation>停止并退出</translation>
    </message>
    <message>
        <source>Keep downloading</source>
        <translation>继续下载</translation>
    </message>
</context>
<context>
    <name>vorn::RangeSlider</name>
    <message>
        <source>Start</source>
        <translation>起点</translation>
    </message>
    <message>
        <source>End</source>
        <translation>终点</translation>
    </message>
</context>
<context>
    <name>vorn::Runner</name>
    <message>
        <source>yt-dlp is not installed. Put yt-dlp.exe beside this program, or install it with &quot;pip install yt-dlp&quot;.</source>
        <translation>未安装 yt-dlp。请将 yt-dlp.exe 放到本程序所在文件夹，或使用“pip install yt-dlp”安装。</translation>
    </message>
    <message>
        <source>yt-dlp is not installed. Install it with your package manager (for example &quot;apt install yt-dlp&quot;).</source>
        <translation>未安装 yt-dlp。请使用软件包管理器安装（例如“apt install yt-dlp”）。</translation>
    </message>
</context>
<context>
    <name>vorn::Screen</name>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
</context>
<context>
    <name>vorn::Session</name>
    <message>
        <source>Queued 1 link</source>
        <translation>已将 1 个链接加入队列</translation>
    </message>
    <message>
        <source>That playlist is empty - there is nothing in it to download.</source>
        <translation>该播放列表是空的，没有可下载的内容。</translation>
    </message>
    <message>
        <source>Loading the playlist...</source>
        <translation>正在加载播放列表...</translation>
    </message>
    <message>
        <source>Loading video info...</source>
        <translation>正在加载视频信息...</translation>
    </message>
    <message>
        <source>Loaded. Drag the handles to trim, then Download.</source>
        <translation>已加载。拖动滑块进行裁剪，然后点击“下载”。</translation>
    </message>
    <message>
        <source>Loaded, but every video in this playlist is private or gone.</source>
        <translation>已加载，但此播放列表中的所有视频都是私密视频或已被删除。</translation>
    </message>
    <message>
        <source>Loaded. Pick the videos, then Download.</source>
        <translation>已加载。请选择视频，然后点击“下载”。</translation>
    </message>
    <message>
        <source>Queued - it starts when a running download ends</source>
        <translation>已加入队列，将在当前下载结束后开始</translation>
    </message>
    <message numerus="yes">
        <source>Queued %n links</source>
        <translation>
            <numerusform>已将 %n 个链接加入队列</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick at least one video first.</source>
        <translation>请先至少选择一个视频。</translation>
    </message>
    <message>
        <source>Queued %1 into the folder &quot;%2&quot;</source>
        <translation>已将 %1 加入队列，保存到文件夹“%2”</translation>
    </message>
    <message>
        <source>1 video</source>
        <translation>1 个视频</translation>
    </message>
    <message numerus="yes">
        <source>%n videos</source>
        <translation>
            <numerusform>%n 个视频</numerusform>
        </translation>
    </message>
    <message>
        <source>WebM holds only VP9 or AV1 video: pick one of them as the video codec, or MP4 or MKV in Options.</source>
        <translation>WebM 只能容纳 VP9 或 AV1 视频：请选择其中之一作为视频编码，或在“选项”中改用 MP4 或 MKV。</translation>
    </message>
    <message>
        <source>WebM holds only Opus audio: pick Opus as the audio codec, or MP4 or MKV in Options.</source>
        <translation>WebM 只能容纳 Opus 音频：请选择 Opus 作为音频编码，或在“选项”中改用 MP4 或 MKV。</translation>
    </message>
</context>
<context>
    <name>vorn::Settings</name>
    <message>
        <source>Your settings could not be read; defaults are in use.</source>
        <translation>无法读取你的设置，正在使用默认设置。</translation>
    </message>
    <message>
        <source>Your settings could not be read and were set aside as %1; defaults are in use.</source>
        <translation>无法读取你的设置，已将其另存为 %1，正在使用默认设置。</translation>
    </message>
</context>
<context>
    <name>vorn::SignIn</name>
    <message>
        <source>Cookies file: %1</source>
        <translation>Cookie 文件：%1</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1（未找到）</translation>
    </message>
    <message>
        <source>the cookies file</source>
        <translation>Cookie 文件</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Try again signed in with %1</source>
        <translation>使用 %1 登录后重试</translation>
    </message>
    <message>
        <source>Try again with a cookies file</source>
        <translation>使用 Cookie 文件重试</translation>
    </message>
    <message>
        <source>Downloaded with the cookies file - click to keep signing in with it</source>
        <translation>已使用 Cookie 文件下载，点击可继续用它登录</translation>
    </message>
    <message>
        <source>Loaded with the cookies file - click to keep signing in with it</source>
        <translation>已使用 Cookie 文件加载，点击可继续用它登录</translation>
    </message>
    <message>
        <source>Downloaded signed in with %1 - click to keep signing in with it</source>
        <translation>已使用 %1 登录并下载，点击可继续用它登录</translation>
    </message>
    <message>
        <source>Loaded signed in with %1 - click to keep signing in with it</source>
        <translation>已使用 %1 登录并加载，点击可继续用它登录</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>A cookies file...</source>
        <translation>Cookie 文件...</translation>
    </message>
</context>
<context>
    <name>vorn::SponsorBlockSection</name>
    <message>
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message>
        <source>Parts of YouTube videos that viewers marked as sponsors, reminders and the like.</source>
        <translation>YouTube 视频中被观众标记为赞助、提醒等内容的部分。</translation>
    </message>
    <message>
        <source>SponsorBlock segments</source>
        <translation>SponsorBlock 分段</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>SponsorBlock server</source>
        <translation>SponsorBlock 服务器</translation>
    </message>
    <message>
        <source>Sponsor</source>
        <translation>赞助</translation>
    </message>
    <message>
        <source>Self-promotion</source>
        <translation>自我推广</translation>
    </message>
    <message>
        <source>Interaction reminder</source>
        <translation>互动提醒</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>片头</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>片尾</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预告</translation>
    </message>
    <message>
        <source>Off-topic music</source>
        <translation>无关音乐</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>填充内容</translation>
    </message>
</context>
<context>
    <name>vorn::StatusRow</name>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>vorn::SubtitlesSection</name>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>All the site&apos;s own</source>
        <translation>网站提供的全部字幕</translation>
    </message>
    <message>
        <source>not offered for this video</source>
        <translation>此视频未提供</translation>
    </message>
    <message>
        <source>Subtitle language</source>
        <translation>字幕语言</translation>
    </message>
    <message>
        <source>Subtitles go</source>
        <translation>字幕保存方式</translation>
    </message>
    <message>
        <source>The languages of the loaded video, the site&apos;s own first.</source>
        <translation>已加载视频的字幕语言，网站自带的排在前面。</translation>
    </message>
    <message>
        <source>Load a video to pick one of its languages.</source>
        <translation>加载视频后即可从其语言中选择。</translation>
    </message>
    <message>
        <source>Where they go</source>
        <translation>保存方式</translation>
    </message>
</context>
<context>
    <name>vorn::TitleButton</name>
    <message>
        <source>About this program</source>
        <translation>关于本程序</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载列表</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>切换到深色主题</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>切换到浅色主题</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
</TS>
