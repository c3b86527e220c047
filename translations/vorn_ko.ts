<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>vorn::Choices</name>
    <message>
        <source>H.264 (most compatible)</source>
        <translation>H.264 (최고 호환성)</translation>
    </message>
    <message>
        <source>Any (best available)</source>
        <translation>자동 (최적)</translation>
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
        <translation>최고 품질</translation>
    </message>
    <message>
        <source>AAC (most compatible)</source>
        <translation>AAC (최고 호환성)</translation>
    </message>
    <message>
        <source>Opus (best quality)</source>
        <translation>Opus (최고 음질)</translation>
    </message>
</context>
<context>
    <name>vorn::ContentOptions</name>
    <message>
        <source>Give the address of a SponsorBlock server, such as %1.</source>
        <translation>SponsorBlock 서버 주소를 입력하세요(예: %1).</translation>
    </message>
    <message>
        <source>That isn&apos;t a web address - it should start with https:// and name a server.</source>
        <translation>웹 주소가 아닙니다. https://로 시작하고 서버를 지정해야 합니다.</translation>
    </message>
    <message>
        <source>subtitles all</source>
        <translation>모든 자막</translation>
    </message>
    <message>
        <source>subtitles %1</source>
        <translation>자막 %1</translation>
    </message>
    <message>
        <source>subtitles all as SRT</source>
        <translation>모든 자막(SRT)</translation>
    </message>
    <message>
        <source>subtitles %1 as SRT</source>
        <translation>자막 %1(SRT)</translation>
    </message>
    <message>
        <source>subtitles all as VTT</source>
        <translation>모든 자막(VTT)</translation>
    </message>
    <message>
        <source>subtitles %1 as VTT</source>
        <translation>자막 %1(VTT)</translation>
    </message>
    <message>
        <source>tags and cover</source>
        <translation>태그와 커버 이미지</translation>
    </message>
    <message>
        <source>no tags</source>
        <translation>태그 없음</translation>
    </message>
    <message>
        <source>split by chapters</source>
        <translation>챕터별로 나누기</translation>
    </message>
    <message>
        <source>SponsorBlock marked</source>
        <translation>SponsorBlock: 챕터로 표시</translation>
    </message>
    <message>
        <source>SponsorBlock removed</source>
        <translation>SponsorBlock: 제거</translation>
    </message>
    <message>
        <source>subtitles %1 kept beside the file: they could not be put into it</source>
        <translation>자막 %1을(를) 파일에 넣을 수 없어 파일 옆에 두었습니다</translation>
    </message>
    <message>
        <source>subtitles: %1</source>
        <translation>자막: %1</translation>
    </message>
    <message>
        <source>subtitles beside the file: %1</source>
        <translation>파일 옆 자막: %1</translation>
    </message>
    <message>
        <source>removed %1 of SponsorBlock segments</source>
        <translation>SponsorBlock 구간 제거됨(%1)</translation>
    </message>
    <message>
        <source>no chapters to split by</source>
        <translation>나눌 챕터가 없음</translation>
    </message>
    <message>
        <source>split into 1 chapter</source>
        <translation>챕터 1개로 나눔</translation>
    </message>
    <message numerus="yes">
        <source>split into %n chapters</source>
        <translation>
            <numerusform>챕터 %n개로 나눔</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vorn::ContentSection</name>
    <message>
        <source>Off</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Mark them as chapters</source>
        <translation>챕터로 표시</translation>
    </message>
    <message>
        <source>Remove them</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Into the file</source>
        <translation>파일에 포함</translation>
    </message>
    <message>
        <source>Beside it, as SRT</source>
        <translation>별도 파일(SRT)</translation>
    </message>
    <message>
        <source>Beside it, as VTT</source>
        <translation>별도 파일(VTT)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, automatic</source>
        <translation>%1, 자동 생성</translation>
    </message>
</context>
<context>
    <name>vorn::CookieFile</name>
    <message>
        <source>That cookies file isn&apos;t there any more - choose it again.</source>
        <translation>그 쿠키 파일이 더 이상 없습니다. 다시 선택하세요.</translation>
    </message>
    <message>
        <source>That cookies file can&apos;t be read - check that you may open it.</source>
        <translation>그 쿠키 파일을 읽을 수 없습니다. 열 권한이 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>That file is far too big to be a cookies file.</source>
        <translation>그 파일은 쿠키 파일이라기에는 너무 큽니다.</translation>
    </message>
    <message>
        <source>That isn&apos;t a Netscape cookies file - export one with a cookies.txt browser extension.</source>
        <translation>Netscape 쿠키 파일이 아닙니다. cookies.txt 브라우저 확장 프로그램으로 내보내세요.</translation>
    </message>
    <message>
        <source>That cookies file holds no cookies - export it again while you are signed in.</source>
        <translation>그 쿠키 파일에 쿠키가 없습니다. 로그인한 상태에서 다시 내보내세요.</translation>
    </message>
</context>
<context>
    <name>vorn::DesktopNotifier</name>
    <message>
        <source>Downloaded: %1</source>
        <translation>다운로드 완료: %1</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>다운로드 실패: %1</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>창 보기</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadForm</name>
    <message>
        <source>Video URL</source>
        <translation>동영상 URL</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <source>No video loaded</source>
        <translation>불러온 동영상 없음</translation>
    </message>
    <message>
        <source>Video title</source>
        <translation>동영상 제목</translation>
    </message>
    <message>
        <source>Paste a link and press Load</source>
        <translation>링크를 붙여넣고 &apos;불러오기&apos;를 누르세요</translation>
    </message>
    <message>
        <source>Uploader and length</source>
        <translation>업로더 및 길이</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>비디오 코덱</translation>
    </message>
    <message>
        <source>Audio quality</source>
        <translation>음질</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>오디오 코덱</translation>
    </message>
    <message>
        <source>Audio only (no video)</source>
        <translation>오디오만 (비디오 없음)</translation>
    </message>
    <message>
        <source>Cut out a section - drag the handles</source>
        <translation>구간 자르기 (핸들을 드래그)</translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation>동영상 전체</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리보기</translation>
    </message>
    <message>
        <source>Load a video to trim it</source>
        <translation>동영상을 불러오면 자를 수 있습니다</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>구간</translation>
    </message>
    <message>
        <source>Estimated size</source>
        <translation>예상 크기</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>다운로드 진행률</translation>
    </message>
    <message>
        <source>Videos in the playlist</source>
        <translation>재생목록의 동영상</translation>
    </message>
    <message>
        <source>Download 1 video</source>
        <translation>동영상 1개 다운로드</translation>
    </message>
    <message numerus="yes">
        <source>Download %n videos</source>
        <translation>
            <numerusform>동영상 %n개 다운로드</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled playlist</source>
        <translation>제목 없는 재생목록</translation>
    </message>
    <message>
        <source>Playlist · 1 video</source>
        <translation>재생목록 · 동영상 1개</translation>
    </message>
    <message numerus="yes">
        <source>Playlist · %n videos</source>
        <translation>
            <numerusform>재생목록 · 동영상 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>이미지 없음</translation>
    </message>
    <message>
        <source>%1 long</source>
        <translation>길이 %1</translation>
    </message>
    <message>
        <source>no preview frames for this one</source>
        <translation>이 동영상은 미리보기 프레임이 없습니다</translation>
    </message>
    <message>
        <source>not available for this video</source>
        <translation>이 동영상에서는 사용할 수 없음</translation>
    </message>
    <message>
        <source>FLAC and WAV keep every bit, so there is no bitrate to choose</source>
        <translation>FLAC과 WAV는 모든 데이터를 보존하므로 고를 비트레이트가 없습니다</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadQueue</name>
    <message>
        <source>Paused</source>
        <translation>일시정지됨</translation>
    </message>
    <message>
        <source>The download queue could not be read; it starts empty.</source>
        <translation>다운로드 대기열을 읽을 수 없어 빈 상태로 시작합니다.</translation>
    </message>
    <message>
        <source>The download queue could not be read and was set aside as %1; it starts empty.</source>
        <translation>다운로드 대기열을 읽을 수 없어 %1(으)로 따로 보관하고 빈 상태로 시작합니다.</translation>
    </message>
    <message>
        <source>1 saved download could not be read.</source>
        <translation>저장된 다운로드 1개를 읽을 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n saved downloads could not be read.</source>
        <translation>
            <numerusform>저장된 다운로드 %n개를 읽을 수 없습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 saved download could not be read; the queue file was kept as %1.</source>
        <translation>저장된 다운로드 1개를 읽을 수 없습니다. 대기열 파일은 %1(으)로 보관했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n saved downloads could not be read; the queue file was kept as %1.</source>
        <translation>
            <numerusform>저장된 다운로드 %n개를 읽을 수 없습니다. 대기열 파일은 %1(으)로 보관했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>시작하는 중...</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadsPanel</name>
    <message>
        <source>Downloads</source>
        <translation>다운로드 목록</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>stopping</source>
        <translation>중지하는 중</translation>
    </message>
    <message>
        <source>paused at %1</source>
        <translation>%1에서 일시정지됨</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시정지</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>목록에서 제거</translation>
    </message>
    <message>
        <source>%1 at a time</source>
        <translation>한 번에 %1개</translation>
    </message>
    <message>
        <source>Resume at start: on</source>
        <translation>시작 시 재개: 켜짐</translation>
    </message>
    <message>
        <source>Resume at start: off</source>
        <translation>시작 시 재개: 꺼짐</translation>
    </message>
    <message>
        <source>Nothing here yet. Downloads you start appear in this list.</source>
        <translation>아직 아무것도 없습니다. 시작한 다운로드가 이 목록에 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>vorn::EngineFind</name>
    <message>
        <source>yt-dlp: not found</source>
        <translation>yt-dlp: 찾을 수 없음</translation>
    </message>
    <message>
        <source>yt-dlp %1 (kept up to date by %2)</source>
        <translation>yt-dlp %1 (%2에서 자동 업데이트)</translation>
    </message>
    <message>
        <source>yt-dlp %1 (beside the program)</source>
        <translation>yt-dlp %1 (프로그램과 같은 폴더)</translation>
    </message>
    <message>
        <source>yt-dlp %1 (system package)</source>
        <translation>yt-dlp %1 (시스템 패키지)</translation>
    </message>
    <message>
        <source>yt-dlp %1 (found on PATH)</source>
        <translation>yt-dlp %1 (PATH에서 찾음)</translation>
    </message>
    <message>
        <source>JavaScript runtime: none (some YouTube videos may not load)</source>
        <translation>JavaScript 런타임: 없음 (일부 YouTube 동영상을 불러오지 못할 수 있음)</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1 (kept up to date)</source>
        <translation>JavaScript 런타임: %1 (자동 업데이트)</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1</source>
        <translation>JavaScript 런타임: %1</translation>
    </message>
</context>
<context>
    <name>vorn::EngineKeeper</name>
    <message>
        <source>yt-dlp is being updated already.</source>
        <translation>yt-dlp를 이미 업데이트하고 있습니다.</translation>
    </message>
    <message>
        <source>yt-dlp will be updated when the download has finished.</source>
        <translation>다운로드가 끝나면 yt-dlp를 업데이트합니다.</translation>
    </message>
    <message>
        <source>Updating yt-dlp...</source>
        <translation>yt-dlp 업데이트 중...</translation>
    </message>
</context>
<context>
    <name>vorn::EngineUpdate</name>
    <message>
        <source>%1 updated to %2</source>
        <translation>%1을(를) %2(으)로 업데이트했습니다</translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <translation>%1은(는) 최신 버전입니다</translation>
    </message>
    <message>
        <source>%1 is up to date (%2)</source>
        <translation>%1은(는) 최신 버전입니다 (%2)</translation>
    </message>
    <message>
        <source>%1 was not updated: %2</source>
        <translation>%1을(를) 업데이트하지 못했습니다: %2</translation>
    </message>
</context>
<context>
    <name>vorn::EntryPicker</name>
    <message>
        <source>Videos in the playlist</source>
        <translation>재생목록의 동영상</translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <translation>%2개 중 %1개 선택됨</translation>
    </message>
    <message>
        <source>All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>None</source>
        <translation>선택 해제</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>Untitled video</source>
        <translation>제목 없는 동영상</translation>
    </message>
    <message>
        <source>unavailable: private or removed by the site</source>
        <translation>사용할 수 없음: 비공개이거나 사이트에서 삭제됨</translation>
    </message>
</context>
<context>
    <name>vorn::Estimate</name>
    <message>
        <source>audio only</source>
        <translation>오디오만</translation>
    </message>
    <message>
        <source>Download size: roughly %1 MB     (%2, %3 section)</source>
        <translation>다운로드 크기: 약 %1 MB     (%2, %3 구간)</translation>
    </message>
    <message>
        <source>Download size: ~%1 MB     (%2, whole video)</source>
        <translation>다운로드 크기: 약 %1 MB     (%2, 동영상 전체)</translation>
    </message>
    <message>
        <source>Estimated size: unavailable</source>
        <translation>예상 크기: 알 수 없음</translation>
    </message>
    <message>
        <source>Estimated size: load a video first</source>
        <translation>예상 크기: 먼저 동영상을 불러오세요</translation>
    </message>
    <message>
        <source>Download size: ~%1 MB     (%2, %3 without SponsorBlock segments)</source>
        <translation>다운로드 크기: 약 %1 MB     (%2, SponsorBlock 구간 제외 %3)</translation>
    </message>
</context>
<context>
    <name>vorn::Failures</name>
    <message>
        <source>The browser keeps its cookies locked while it runs - close the browser and try again.</source>
        <translation>브라우저가 실행 중에는 쿠키를 잠가 둡니다. 브라우저를 닫고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The browser&apos;s cookies are locked with a key this program can&apos;t reach - use Firefox or a cookies file instead.</source>
        <translation>브라우저의 쿠키가 이 프로그램이 쓸 수 없는 키로 잠겨 있습니다. 대신 Firefox나 쿠키 파일을 사용하세요.</translation>
    </message>
    <message>
        <source>That browser profile isn&apos;t there any more - choose another in Options.</source>
        <translation>그 브라우저 프로필이 더 이상 없습니다. &apos;옵션&apos;에서 다른 프로필을 선택하세요.</translation>
    </message>
    <message>
        <source>The cookies file can&apos;t be read as one - export it again or choose another in Options.</source>
        <translation>쿠키 파일로 읽을 수 없습니다. 다시 내보내거나 &apos;옵션&apos;에서 다른 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot, which a signed-in browser shows.</source>
        <translation>사이트에서 봇이 아닌지 확인하려 합니다. 로그인한 브라우저가 있으면 확인됩니다.</translation>
    </message>
    <message>
        <source>That video is age-restricted, so it needs a signed-in browser.</source>
        <translation>연령 제한 동영상이므로 로그인한 브라우저가 필요합니다.</translation>
    </message>
    <message>
        <source>That video is for the channel&apos;s members, so it needs their signed-in browser.</source>
        <translation>채널 멤버 전용 동영상이므로 멤버로 로그인한 브라우저가 필요합니다.</translation>
    </message>
    <message>
        <source>That video is private, so only an account allowed to see it can load it.</source>
        <translation>비공개 동영상이므로 시청 권한이 있는 계정만 불러올 수 있습니다.</translation>
    </message>
    <message>
        <source>That video is blocked in this country.</source>
        <translation>이 국가에서 차단된 동영상입니다.</translation>
    </message>
    <message>
        <source>That quality isn&apos;t offered for this video.</source>
        <translation>이 동영상은 그 화질을 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find a video there - this engine version doesn&apos;t support that site.</source>
        <translation>동영상을 찾을 수 없습니다. 이 엔진 버전은 그 사이트를 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>That video needs a sign-in, so it can&apos;t be read without a signed-in browser.</source>
        <translation>로그인이 필요한 동영상이므로 로그인한 브라우저 없이는 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>That video isn&apos;t available any more.</source>
        <translation>더 이상 볼 수 없는 동영상입니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the site. Check your internet connection and try again.</source>
        <translation>사이트에 연결할 수 없습니다. 인터넷 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load that link: %1</source>
        <translation>그 링크를 불러올 수 없습니다: %1</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like a link. Paste a full web address.</source>
        <translation>링크가 아닌 것 같습니다. 전체 웹 주소를 붙여넣으세요.</translation>
    </message>
</context>
<context>
    <name>vorn::GeneralSection</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Sites that want a signed-in user read the cookies of the browser you pick, where the browser keeps them.</source>
        <translation>로그인이 필요한 사이트는 선택한 브라우저의 쿠키를 브라우저가 저장한 위치에서 읽습니다.</translation>
    </message>
    <message>
        <source>Sign in with</source>
        <translation>로그인 방법</translation>
    </message>
    <message>
        <source>When the window comes to the front with a new link on the clipboard, the status line offers to load it.</source>
        <translation>클립보드에 새 링크가 있을 때 창이 앞으로 오면 상태 표시줄에서 불러오기를 제안합니다.</translation>
    </message>
    <message>
        <source>Offer a link I copy</source>
        <translation>복사한 링크 제안</translation>
    </message>
</context>
<context>
    <name>vorn::InFileSection</name>
    <message>
        <source>Chapters, tags and cover art</source>
        <translation>챕터, 태그, 커버 이미지</translation>
    </message>
    <message>
        <source>The site&apos;s chapters, the title, uploader, date and description, and the thumbnail as the cover.</source>
        <translation>사이트의 챕터, 제목, 업로더, 날짜, 설명, 그리고 커버로 쓰는 썸네일입니다.</translation>
    </message>
    <message>
        <source>Add them to audio files</source>
        <translation>오디오 파일에 추가</translation>
    </message>
    <message>
        <source>Add them to video files</source>
        <translation>동영상 파일에 추가</translation>
    </message>
    <message>
        <source>One file per chapter, named with its number and title, in a folder named after the video.</source>
        <translation>챕터마다 번호와 제목을 붙인 파일 하나를 동영상 이름의 폴더에 저장합니다.</translation>
    </message>
    <message>
        <source>Split by chapters</source>
        <translation>챕터별로 나누기</translation>
    </message>
</context>
<context>
    <name>vorn::InfoPanel</name>
    <message>
        <source>Paste a link, preview it, trim it to the part you want, and download it at the quality and codec you pick.</source>
        <translation>링크를 붙여넣고 미리 본 다음, 원하는 부분만 잘라서 선택한 화질과 코덱으로 다운로드할 수 있습니다.</translation>
    </message>
    <message>
        <source>This is not a downloader for any URL.</source>
        <translation>아무 URL이나 다운로드하는 프로그램은 아닙니다.</translation>
    </message>
    <message>
        <source>Links are read through yt-dlp, which supports around 1800 media sites: YouTube, Vimeo, Twitch, Reddit, TikTok, SoundCloud and many more.</source>
        <translation>링크는 yt-dlp로 읽으며, yt-dlp는 YouTube, Vimeo, Twitch, Reddit, TikTok, SoundCloud 등 약 1800개의 미디어 사이트를 지원합니다.</translation>
    </message>
    <message>
        <source>A direct link to a file, like a .zip or a PDF, is not something it can take. If a link is not one it can read, it says so instead of trying anyway.</source>
        <translation>.zip이나 PDF 같은 파일로의 직접 링크는 받을 수 없습니다. 읽을 수 없는 링크라면 무리하게 시도하지 않고 그렇다고 알려 줍니다.</translation>
    </message>
    <message>
        <source>Notify when a download ends</source>
        <translation>다운로드가 끝나면 알림</translation>
    </message>
    <message>
        <source>Update automatically</source>
        <translation>자동으로 업데이트</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>지금 업데이트</translation>
    </message>
</context>
<context>
    <name>vorn::Job</name>
    <message>
        <source>Failed: %1</source>
        <translation>실패: %1</translation>
    </message>
    <message>
        <source>Downloading... %1</source>
        <translation>다운로드 중... %1</translation>
    </message>
    <message>
        <source>Merging / converting...</source>
        <translation>병합 / 변환 중...</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Done - %1 cut %2-%3, cut exactly, re-encoded only at the ends</source>
        <translation>완료 - %1, %2~%3 구간을 정확히 자름 (양 끝만 다시 인코딩)</translation>
    </message>
    <message>
        <source>Done - %1 cut %2-%3, re-encoded for an exact cut</source>
        <translation>완료 - %1, %2~%3 구간 자름 (정확히 자르려고 다시 인코딩)</translation>
    </message>
    <message>
        <source>Done - audio saved to %1</source>
        <translation>완료 - 오디오를 %1에 저장했습니다</translation>
    </message>
    <message>
        <source>%1p was the highest available for this codec</source>
        <translation>이 코덱에서는 %1p가 최고였습니다</translation>
    </message>
    <message>
        <source>Done - %1   video: %2   audio: %3</source>
        <translation>완료 - %1   비디오: %2   오디오: %3</translation>
    </message>
    <message>
        <source>no folder to save into</source>
        <translation>저장할 폴더가 없음</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>같은 이름의 파일이 이미 있음</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>%1 폴더를 만들 수 없음: %2</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>시작하는 중...</translation>
    </message>
    <message>
        <source>That quality isn&apos;t offered for this video - trying %1p instead.</source>
        <translation>이 동영상은 그 화질을 제공하지 않아 대신 %1p로 시도합니다.</translation>
    </message>
    <message>
        <source>yt-dlp finished without reporting a saved file</source>
        <translation>yt-dlp가 저장한 파일을 알리지 않고 끝났습니다</translation>
    </message>
    <message>
        <source>the saved file is missing: %1</source>
        <translation>저장한 파일이 없음: %1</translation>
    </message>
    <message>
        <source>Cutting...</source>
        <translation>자르는 중...</translation>
    </message>
    <message>
        <source>the file was saved outside the chosen folder: %1</source>
        <translation>파일이 선택한 폴더 밖에 저장됨: %1</translation>
    </message>
    <message>
        <source>SponsorBlock could not be reached: no segments were marked or removed</source>
        <translation>SponsorBlock에 연결할 수 없음: 구간을 표시하거나 제거하지 않았습니다</translation>
    </message>
</context>
<context>
    <name>vorn::JobText</name>
    <message>
        <source>audio %1</source>
        <translation>오디오 %1</translation>
    </message>
    <message>
        <source>cut %1-%2</source>
        <translation>%1~%2 자르기</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 남음</translation>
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
        <translation>대기 중</translation>
    </message>
    <message>
        <source>running</source>
        <translation>진행 중</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>일시정지됨</translation>
    </message>
    <message>
        <source>done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>취소됨</translation>
    </message>
</context>
<context>
    <name>vorn::LanguageSection</name>
    <message>
        <source>System language</source>
        <translation>시스템 언어</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>The program speaks the language you pick from its next start.</source>
        <translation>선택한 언어는 다음 실행부터 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>vorn::Links</name>
    <message>
        <source>&quot;%1&quot; is not a link the program can load.</source>
        <translation>&quot;%1&quot;은(는) 불러올 수 있는 링크가 아닙니다.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 is too large to be a file of links.</source>
        <translation>%1은(는) 링크 파일이라기에는 너무 큽니다.</translation>
    </message>
    <message>
        <source>%1 is not a link or a file of links.</source>
        <translation>%1은(는) 링크도, 링크 파일도 아닙니다.</translation>
    </message>
    <message>
        <source>There is no link in %1.</source>
        <translation>%1에 링크가 없습니다.</translation>
    </message>
    <message>
        <source>There is no link in what was dropped.</source>
        <translation>끌어다 놓은 항목에 링크가 없습니다.</translation>
    </message>
</context>
<context>
    <name>vorn::MainWindow</name>
    <message>
        <source>Loads and downloads no longer sign in.</source>
        <translation>이제 불러오기와 다운로드에 로그인하지 않습니다.</translation>
    </message>
    <message>
        <source>Loads and downloads sign in with %1 from now on.</source>
        <translation>이제부터 불러오기와 다운로드에 %1(으)로 로그인합니다.</translation>
    </message>
    <message>
        <source>Choose a cookies file</source>
        <translation>쿠키 파일 선택</translation>
    </message>
    <message>
        <source>Cookies files (*.txt);;All files (*)</source>
        <translation>쿠키 파일 (*.txt);;모든 파일 (*)</translation>
    </message>
    <message>
        <source> Update the engine</source>
        <translation> 엔진 업데이트</translation>
    </message>
    <message>
        <source>Load the copied link</source>
        <translation>복사한 링크 불러오기</translation>
    </message>
    <message>
        <source>There is no link to drop here</source>
        <translation>여기에 놓을 링크가 없습니다</translation>
    </message>
    <message>
        <source>Drop to load the link</source>
        <translation>놓으면 링크를 불러옵니다</translation>
    </message>
    <message>
        <source>Loaded. This video is in a playlist - click to load the whole list</source>
        <translation>불러왔습니다. 이 동영상은 재생목록에 있습니다. 클릭하면 목록 전체를 불러옵니다</translation>
    </message>
    <message>
        <source>The program is already open in another window; downloads started here are not kept for next time.</source>
        <translation>프로그램이 이미 다른 창에서 열려 있습니다. 여기서 시작한 다운로드는 다음 실행 때 유지되지 않습니다.</translation>
    </message>
    <message>
        <source>Version %1 is available - click to download</source>
        <translation>버전 %1을(를) 사용할 수 있습니다. 클릭하면 다운로드합니다</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>다운로드 목록</translation>
    </message>
    <message numerus="yes">
        <source>Downloads, %n under way</source>
        <translation>
            <numerusform>다운로드 목록, %n개 진행 중</numerusform>
        </translation>
    </message>
    <message>
        <source>No URL</source>
        <translation>URL 없음</translation>
    </message>
    <message>
        <source>Paste a link first.</source>
        <translation>먼저 링크를 붙여넣으세요.</translation>
    </message>
    <message numerus="yes">
        <source>Drop to queue %n links</source>
        <translation>
            <numerusform>놓으면 링크 %n개를 대기열에 추가합니다</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy works: a test page came through it.</source>
        <translation>프록시가 작동합니다. 테스트 페이지를 받았습니다.</translation>
    </message>
    <message>
        <source>Nothing came through the proxy: %1</source>
        <translation>프록시를 통해 아무것도 받지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the language, so the program starts in the one it speaks now.</source>
        <translation>언어를 저장하지 못해 다음에도 지금 언어로 시작합니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the options, so the change holds only until the program closes.</source>
        <translation>옵션을 저장하지 못해 이 변경은 프로그램을 닫을 때까지만 유지됩니다.</translation>
    </message>
</context>
<context>
    <name>vorn::NameSection</name>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Uploader</source>
        <translation>업로더</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Playlist index</source>
        <translation>재생목록 번호</translation>
    </message>
    <message>
        <source>Playlist title</source>
        <translation>재생목록 제목</translation>
    </message>
    <message>
        <source>{%1} isn&apos;t a field; the fields are %2.</source>
        <translation>{%1}은(는) 항목이 아닙니다. 사용할 수 있는 항목은 %2입니다.</translation>
    </message>
    <message>
        <source>Each { needs its }, around one of the fields.</source>
        <translation>{에는 짝이 되는 }가 있어야 하며, 그 사이에 항목 하나를 넣습니다.</translation>
    </message>
    <message>
        <source>A name can&apos;t start at another folder: files always go into the folder you chose.</source>
        <translation>이름은 다른 폴더에서 시작할 수 없습니다. 파일은 항상 선택한 폴더에 저장됩니다.</translation>
    </message>
    <message>
        <source>A name can&apos;t hold a folder of dots, which would lead out of the folder you chose.</source>
        <translation>이름에 점으로만 된 폴더는 쓸 수 없습니다. 선택한 폴더 밖으로 나가게 되기 때문입니다.</translation>
    </message>
    <message>
        <source>A / needs a folder name on both sides.</source>
        <translation>/ 양쪽에는 폴더 이름이 있어야 합니다.</translation>
    </message>
    <message>
        <source>A name needs {title} or {id}, so that each video gets a file of its own.</source>
        <translation>동영상마다 파일이 따로 생기도록 이름에 {title} 또는 {id}가 있어야 합니다.</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Fields in braces take the video&apos;s own values; a / makes a folder inside the chosen one.</source>
        <translation>중괄호 안의 항목은 동영상의 값으로 바뀌고, /를 넣으면 선택한 폴더 안에 폴더를 만듭니다.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Put in %1</source>
        <translation>%1 넣기</translation>
    </message>
    <message>
        <source>Load a video to see the name it would get.</source>
        <translation>동영상을 불러오면 붙을 이름을 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>The loaded video would be saved as %1</source>
        <translation>불러온 동영상은 %1(으)로 저장됩니다</translation>
    </message>
</context>
<context>
    <name>vorn::NativeHost</name>
    <message>
        <source>The message was cut off.</source>
        <translation>메시지가 중간에 잘렸습니다.</translation>
    </message>
    <message>
        <source>The message is larger than a link can be.</source>
        <translation>메시지가 링크로 보기에는 너무 큽니다.</translation>
    </message>
    <message>
        <source>The message is not a JSON object.</source>
        <translation>메시지가 JSON 객체가 아닙니다.</translation>
    </message>
    <message>
        <source>The message holds no link the program can load.</source>
        <translation>메시지에 불러올 수 있는 링크가 없습니다.</translation>
    </message>
    <message>
        <source>The program could not be started.</source>
        <translation>프로그램을 시작할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>vorn::NetworkSection</name>
    <message>
        <source>%1 (measured best)</source>
        <translation>%1 (측정상 최적)</translation>
    </message>
    <message>
        <source>A proxy address is a host and a port, as in socks5://127.0.0.1:1080.</source>
        <translation>프록시 주소는 socks5://127.0.0.1:1080처럼 호스트와 포트로 이루어집니다.</translation>
    </message>
    <message>
        <source>The proxy&apos;s port is a number from 1 to 65535.</source>
        <translation>프록시 포트는 1에서 65535 사이의 숫자입니다.</translation>
    </message>
    <message>
        <source>A proxy that needs a user name and password can&apos;t be used yet: it would be kept in the clear.</source>
        <translation>사용자 이름과 비밀번호가 필요한 프록시는 아직 쓸 수 없습니다. 평문으로 저장되기 때문입니다.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>For each download, in MB/s unless you write KB/s; empty for none.</source>
        <translation>다운로드마다 적용되며, KB/s라고 쓰지 않으면 MB/s입니다. 비워 두면 제한이 없습니다.</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>제한 없음</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>속도 제한</translation>
    </message>
    <message>
        <source>Write a speed from 10 KB/s to 10 GB/s, as in 2 MB/s or 500 KB/s.</source>
        <translation>2 MB/s나 500 KB/s처럼 10 KB/s에서 10 GB/s 사이의 속도를 입력하세요.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>프록시</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>테스트</translation>
    </message>
    <message>
        <source>Test the proxy</source>
        <translation>프록시 테스트</translation>
    </message>
    <message>
        <source>Write a proxy&apos;s address to test it.</source>
        <translation>테스트할 프록시 주소를 입력하세요.</translation>
    </message>
    <message>
        <source>For videos a site serves in many small pieces: several at once hide the wait before each.</source>
        <translation>여러 작은 조각으로 제공되는 동영상용입니다. 여러 개를 동시에 받으면 조각마다 생기는 대기 시간이 줄어듭니다.</translation>
    </message>
    <message>
        <source>Fragments at once</source>
        <translation>동시 조각 수</translation>
    </message>
    <message>
        <source>Trying the proxy...</source>
        <translation>프록시를 시험하는 중...</translation>
    </message>
    <message>
        <source>A proxy address starts with http:// or socks5://.</source>
        <translation>프록시 주소는 http:// 또는 socks5://로 시작합니다.</translation>
    </message>
    <message>
        <source>Add the proxy&apos;s port after a colon, as in socks5://127.0.0.1:1080.</source>
        <translation>socks5://127.0.0.1:1080처럼 콜론 뒤에 프록시 포트를 붙이세요.</translation>
    </message>
    <message>
        <source>The media engine can&apos;t reach a proxy over https://, so give the proxy&apos;s http:// or socks5:// address.</source>
        <translation>엔진은 https://로 프록시에 연결할 수 없으니 프록시의 http:// 또는 socks5:// 주소를 입력하세요.</translation>
    </message>
    <message>
        <source>http or socks5 with a host and a port; empty to connect directly.</source>
        <translation>http 또는 socks5에 호스트와 포트를 붙여 씁니다. 비워 두면 직접 연결합니다.</translation>
    </message>
</context>
<context>
    <name>vorn::OptionsPanel</name>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
</context>
<context>
    <name>vorn::OutputOptions</name>
    <message>
        <source>named %1</source>
        <translation>이름 %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>최대 %1</translation>
    </message>
    <message>
        <source>through a proxy</source>
        <translation>프록시 경유</translation>
    </message>
    <message>
        <source>1 fragment at once</source>
        <translation>동시에 조각 1개</translation>
    </message>
    <message numerus="yes">
        <source>%n fragments at once</source>
        <translation>
            <numerusform>동시에 조각 %n개</numerusform>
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
        <translation>오디오 코덱 그대로</translation>
    </message>
    <message>
        <source>M4A</source>
        <translation>M4A</translation>
    </message>
    <message>
        <source>FLAC (lossless)</source>
        <translation>FLAC (무손실)</translation>
    </message>
    <message>
        <source>WAV (lossless)</source>
        <translation>WAV (무손실)</translation>
    </message>
    <message>
        <source>OGG Vorbis</source>
        <translation>OGG Vorbis</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>MP4 plays everywhere and MKV holds any codec; WebM holds only VP9 or AV1 video with Opus audio, so the form&apos;s codecs must be those.</source>
        <translation>MP4는 어디서나 재생되고 MKV는 모든 코덱을 담을 수 있습니다. WebM은 VP9 또는 AV1 비디오와 Opus 오디오만 담을 수 있으므로 양식의 코덱도 그에 맞춰야 합니다.</translation>
    </message>
    <message>
        <source>Video container</source>
        <translation>동영상 컨테이너</translation>
    </message>
    <message>
        <source>For audio downloads. FLAC and WAV keep every bit, so the form&apos;s audio quality has nothing to choose for them.</source>
        <translation>오디오 다운로드용입니다. FLAC과 WAV는 모든 데이터를 그대로 보존하므로 양식의 음질에서 고를 것이 없습니다.</translation>
    </message>
    <message>
        <source>Audio format</source>
        <translation>오디오 형식</translation>
    </message>
</context>
<context>
    <name>vorn::Playlist</name>
    <message>
        <source>1 video</source>
        <translation>동영상 1개</translation>
    </message>
    <message>
        <source>No videos picked</source>
        <translation>선택한 동영상 없음</translation>
    </message>
    <message>
        <source>%1 known for %2</source>
        <translation>%2개 기준 %1</translation>
    </message>
</context>
<context>
    <name>vorn::QuitQuestion</name>
    <message>
        <source>1 download is still running. Stop it and quit?</source>
        <translation>다운로드 1개가 아직 진행 중입니다. 중지하고 종료할까요?</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads are still running. Stop them and quit?</source>
        <translation>
            <numerusform>다운로드 %n개가 아직 진행 중입니다. 중지하고 종료할까요?</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Stop and quit</source>
        <translation>중지하고 종료</translation>
    </message>
    <message>
        <source>Keep downloading</source>
        <translation>계속 다운로드</translation>
    </message>
</context>
<context>
    <name>vorn::RangeSlider</name>
    <message>
        <source>Start</source>
        <translation>시작 지점</translation>
    </message>
    <message>
        <source>End</source>
        <translation>끝 지점</translation>
    </message>
</context>
<context>
    <name>vorn::Runner</name>
    <message>
        <source>yt-dlp is not installed. Put yt-dlp.exe beside this program, or install it with &quot;pip install yt-dlp&quot;.</source>
        <translation>yt-dlp가 설치되어 있지 않습니다. yt-dlp.exe를 이 프로그램과 같은 폴더에 두거나 &quot;pip install yt-dlp&quot;로 설치하세요.</translation>
    </message>
    <message>
        <source>yt-dlp is not installed. Install it with your package manager (for example &quot;apt install yt-dlp&quot;).</source>
        <translation>yt-dlp가 설치되어 있지 않습니다. 패키지 관리자로 설치하세요(예: &quot;apt install yt-dlp&quot;).</translation>
    </message>
</context>
<context>
    <name>vorn::Screen</name>
    <message>
        <source>Preview</source>
        <translation>미리보기</translation>
    </message>
</context>
<context>
    <name>vorn::Session</name>
    <message>
        <source>Queued 1 link</source>
        <translation>링크 1개를 대기열에 추가했습니다</translation>
    </message>
    <message>
        <source>That playlist is empty - there is nothing in it to download.</source>
        <translation>재생목록이 비어 있어 다운로드할 것이 없습니다.</translation>
    </message>
    <message>
        <source>Loading the playlist...</source>
        <translation>재생목록을 불러오는 중...</translation>
    </message>
    <message>
        <source>Loading video info...</source>
        <translation>동영상 정보를 불러오는 중...</translation>
    </message>
    <message>
        <source>Loaded. Drag the handles to trim, then Download.</source>
        <translation>불러왔습니다. 핸들을 드래그해 자른 다음 &apos;다운로드&apos;를 누르세요.</translation>
    </message>
    <message>
        <source>Loaded, but every video in this playlist is private or gone.</source>
        <translation>불러왔지만 이 재생목록의 동영상은 모두 비공개이거나 삭제되었습니다.</translation>
    </message>
    <message>
        <source>Loaded. Pick the videos, then Download.</source>
        <translation>불러왔습니다. 동영상을 고른 다음 &apos;다운로드&apos;를 누르세요.</translation>
    </message>
    <message>
        <source>Queued - it starts when a running download ends</source>
        <translation>대기열에 추가했습니다. 진행 중인 다운로드가 끝나면 시작합니다</translation>
    </message>
    <message numerus="yes">
        <source>Queued %n links</source>
        <translation>
            <numerusform>링크 %n개를 대기열에 추가했습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick at least one video first.</source>
        <translation>먼저 동영상을 하나 이상 고르세요.</translation>
    </message>
    <message>
        <source>Queued %1 into the folder &quot;%2&quot;</source>
        <translation>%1을(를) 대기열에 추가했습니다 (저장 폴더: &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>1 video</source>
        <translation>동영상 1개</translation>
    </message>
    <message numerus="yes">
        <source>%n videos</source>
        <translation>
            <numerusform>동영상 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>WebM holds only VP9 or AV1 video: pick one of them as the video codec, or MP4 or MKV in Options.</source>
        <translation>WebM은 VP9 또는 AV1 비디오만 담을 수 있습니다. 비디오 코덱에서 둘 중 하나를 고르거나 &apos;옵션&apos;에서 MP4나 MKV를 고르세요.</translation>
    </message>
    <message>
        <source>WebM holds only Opus audio: pick Opus as the audio codec, or MP4 or MKV in Options.</source>
        <translation>WebM은 Opus 오디오만 담을 수 있습니다. 오디오 코덱에서 Opus를 고르거나 &apos;옵션&apos;에서 MP4나 MKV를 고르세요.</translation>
    </message>
</context>
<context>
    <name>vorn::Settings</name>
    <message>
        <source>Your settings could not be read; defaults are in use.</source>
        <translation>설정을 읽을 수 없어 기본값을 사용합니다.</translation>
    </message>
    <message>
        <source>Your settings could not be read and were set aside as %1; defaults are in use.</source>
        <translation>설정을 읽을 수 없어 %1(으)로 따로 보관하고 기본값을 사용합니다.</translation>
    </message>
</context>
<context>
    <name>vorn::SignIn</name>
    <message>
        <source>Cookies file: %1</source>
        <translation>쿠키 파일: %1</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (찾을 수 없음)</translation>
    </message>
    <message>
        <source>the cookies file</source>
        <translation>쿠키 파일</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Try again signed in with %1</source>
        <translation>%1(으)로 로그인해서 다시 시도</translation>
    </message>
    <message>
        <source>Try again with a cookies file</source>
        <translation>쿠키 파일로 다시 시도</translation>
    </message>
    <message>
        <source>Downloaded with the cookies file - click to keep signing in with it</source>
        <translation>쿠키 파일로 다운로드했습니다. 클릭하면 앞으로도 이것으로 로그인합니다</translation>
    </message>
    <message>
        <source>Loaded with the cookies file - click to keep signing in with it</source>
        <translation>쿠키 파일로 불러왔습니다. 클릭하면 앞으로도 이것으로 로그인합니다</translation>
    </message>
    <message>
        <source>Downloaded signed in with %1 - click to keep signing in with it</source>
        <translation>%1(으)로 로그인해서 다운로드했습니다. 클릭하면 앞으로도 이것으로 로그인합니다</translation>
    </message>
    <message>
        <source>Loaded signed in with %1 - click to keep signing in with it</source>
        <translation>%1(으)로 로그인해서 불러왔습니다. 클릭하면 앞으로도 이것으로 로그인합니다</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>A cookies file...</source>
        <translation>쿠키 파일...</translation>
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
        <translation>시청자들이 스폰서, 알림 등으로 표시한 YouTube 동영상의 부분입니다.</translation>
    </message>
    <message>
        <source>SponsorBlock segments</source>
        <translation>SponsorBlock 구간</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>SponsorBlock server</source>
        <translation>SponsorBlock 서버</translation>
    </message>
    <message>
        <source>Sponsor</source>
        <translation>스폰서</translation>
    </message>
    <message>
        <source>Self-promotion</source>
        <translation>자기 홍보</translation>
    </message>
    <message>
        <source>Interaction reminder</source>
        <translation>상호작용 알림</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>인트로</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>아웃트로</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리보기</translation>
    </message>
    <message>
        <source>Off-topic music</source>
        <translation>주제와 무관한 음악</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>필러</translation>
    </message>
</context>
<context>
    <name>vorn::StatusRow</name>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
</context>
<context>
    <name>vorn::SubtitlesSection</name>
    <message>
        <source>Subtitles</source>
        <translation>자막</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>All the site&apos;s own</source>
        <translation>사이트 자막 전체</translation>
    </message>
    <message>
        <source>not offered for this video</source>
        <translation>이 동영상에는 없음</translation>
    </message>
    <message>
        <source>Subtitle language</source>
        <translation>자막 언어</translation>
    </message>
    <message>
        <source>Subtitles go</source>
        <translation>자막 저장 방식</translation>
    </message>
    <message>
        <source>The languages of the loaded video, the site&apos;s own first.</source>
        <translation>불러온 동영상의 언어이며, 사이트 자막이 먼저 나옵니다.</translation>
    </message>
    <message>
        <source>Load a video to pick one of its languages.</source>
        <translation>동영상을 불러오면 언어를 고를 수 있습니다.</translation>
    </message>
    <message>
        <source>Where they go</source>
        <translation>저장 방식</translation>
    </message>
</context>
<context>
    <name>vorn::TitleButton</name>
    <message>
        <source>About this program</source>
        <translation>프로그램 정보</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>다운로드 목록</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시정지</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>어두운 테마로 전환</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>밝은 테마로 전환</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>이전 크기로 복원</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
</TS>
