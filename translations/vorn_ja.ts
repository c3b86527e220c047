<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>vorn::Choices</name>
    <message>
        <source>H.264 (most compatible)</source>
        <translation>H.264（互換性重視）</translation>
    </message>
    <message>
        <source>Any (best available)</source>
        <translation>指定なし（最良のもの）</translation>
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
        <translation>最高品質</translation>
    </message>
    <message>
        <source>AAC (most compatible)</source>
        <translation>AAC（互換性重視）</translation>
    </message>
    <message>
        <source>Opus (best quality)</source>
        <translation>Opus（高音質）</translation>
    </message>
</context>
<context>
    <name>vorn::ContentOptions</name>
    <message>
        <source>Give the address of a SponsorBlock server, such as %1.</source>
        <translation>SponsorBlock サーバーのアドレスを入力してください（例: %1）。</translation>
    </message>
    <message>
        <source>That isn&apos;t a web address - it should start with https:// and name a server.</source>
        <translation>Web アドレスではありません。https:// で始まり、サーバーを指定する必要があります。</translation>
    </message>
    <message>
        <source>subtitles all</source>
        <translation>すべての字幕</translation>
    </message>
    <message>
        <source>subtitles %1</source>
        <translation>字幕 %1</translation>
    </message>
    <message>
        <source>subtitles all as SRT</source>
        <translation>すべての字幕（SRT）</translation>
    </message>
    <message>
        <source>subtitles %1 as SRT</source>
        <translation>字幕 %1（SRT）</translation>
    </message>
    <message>
        <source>subtitles all as VTT</source>
        <translation>すべての字幕（VTT）</translation>
    </message>
    <message>
        <source>subtitles %1 as VTT</source>
        <translation>字幕 %1（VTT）</translation>
    </message>
    <message>
        <source>tags and cover</source>
        <translation>タグとカバー画像</translation>
    </message>
    <message>
        <source>no tags</source>
        <translation>タグなし</translation>
    </message>
    <message>
        <source>split by chapters</source>
        <translation>チャプターごとに分割</translation>
    </message>
    <message>
        <source>SponsorBlock marked</source>
        <translation>SponsorBlock: チャプター化</translation>
    </message>
    <message>
        <source>SponsorBlock removed</source>
        <translation>SponsorBlock: 削除</translation>
    </message>
    <message>
        <source>subtitles %1 kept beside the file: they could not be put into it</source>
        <translation>字幕 %1 はファイルに埋め込めなかったため、別ファイルで保存しました</translation>
    </message>
    <message>
        <source>subtitles: %1</source>
        <translation>字幕: %1</translation>
    </message>
    <message>
        <source>subtitles beside the file: %1</source>
        <translation>別ファイルの字幕: %1</translation>
    </message>
    <message>
        <source>removed %1 of SponsorBlock segments</source>
        <translation>SponsorBlock の区間を削除（%1）</translation>
    </message>
    <message>
        <source>no chapters to split by</source>
        <translation>分割するチャプターがありません</translation>
    </message>
    <message>
        <source>split into 1 chapter</source>
        <translation>1 チャプターに分割</translation>
    </message>
    <message numerus="yes">
        <source>split into %n chapters</source>
        <translation>
            <numerusform>%n チャプターに分割</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vorn::ContentSection</name>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Mark them as chapters</source>
        <translation>チャプターにする</translation>
    </message>
    <message>
        <source>Remove them</source>
        <translation>削除する</translation>
    </message>
    <message>
        <source>Into the file</source>
        <translation>ファイルに埋め込む</translation>
    </message>
    <message>
        <source>Beside it, as SRT</source>
        <translation>別ファイル（SRT）</translation>
    </message>
    <message>
        <source>Beside it, as VTT</source>
        <translation>別ファイル（VTT）</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1, automatic</source>
        <translation>%1（自動生成）</translation>
    </message>
</context>
<context>
    <name>vorn::CookieFile</name>
    <message>
        <source>That cookies file isn&apos;t there any more - choose it again.</source>
        <translation>その Cookie ファイルが見つかりません。もう一度選んでください。</translation>
    </message>
    <message>
        <source>That cookies file can&apos;t be read - check that you may open it.</source>
        <translation>その Cookie ファイルを読み取れません。開く権限があるか確認してください。</translation>
    </message>
    <message>
        <source>That file is far too big to be a cookies file.</source>
        <translation>そのファイルは Cookie ファイルにしては大きすぎます。</translation>
    </message>
    <message>
        <source>That isn&apos;t a Netscape cookies file - export one with a cookies.txt browser extension.</source>
        <translation>Netscape 形式の Cookie ファイルではありません。cookies.txt のブラウザー拡張機能でエクスポートしてください。</translation>
    </message>
    <message>
        <source>That cookies file holds no cookies - export it again while you are signed in.</source>
        <translation>その Cookie ファイルには Cookie がありません。ログインした状態でもう一度エクスポートしてください。</translation>
    </message>
</context>
<context>
    <name>vorn::DesktopNotifier</name>
    <message>
        <source>Downloaded: %1</source>
        <translation>ダウンロード完了: %1</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>ダウンロード失敗: %1</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>フォルダーで表示</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>ウィンドウを表示</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadForm</name>
    <message>
        <source>Video URL</source>
        <translation>動画の URL</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>No video loaded</source>
        <translation>動画が読み込まれていません</translation>
    </message>
    <message>
        <source>Video title</source>
        <translation>動画のタイトル</translation>
    </message>
    <message>
        <source>Paste a link and press Load</source>
        <translation>リンクを貼り付けて「読み込み」を押してください</translation>
    </message>
    <message>
        <source>Uploader and length</source>
        <translation>投稿者と長さ</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>映像コーデック</translation>
    </message>
    <message>
        <source>Audio quality</source>
        <translation>音質</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>音声コーデック</translation>
    </message>
    <message>
        <source>Audio only (no video)</source>
        <translation>音声のみ（映像なし）</translation>
    </message>
    <message>
        <source>Cut out a section - drag the handles</source>
        <translation>区間を切り出す（ハンドルをドラッグ）</translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation>動画全体</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Load a video to trim it</source>
        <translation>動画を読み込むと切り出せます</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>区間</translation>
    </message>
    <message>
        <source>Estimated size</source>
        <translation>推定サイズ</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>ダウンロードの進行状況</translation>
    </message>
    <message>
        <source>Videos in the playlist</source>
        <translation>再生リストの動画</translation>
    </message>
    <message>
        <source>Download 1 video</source>
        <translation>1 本の動画をダウンロード</translation>
    </message>
    <message numerus="yes">
        <source>Download %n videos</source>
        <translation>
            <numerusform>%n 本の動画をダウンロード</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled playlist</source>
        <translation>無題の再生リスト</translation>
    </message>
    <message>
        <source>Playlist · 1 video</source>
        <translation>再生リスト · 1 本</translation>
    </message>
    <message numerus="yes">
        <source>Playlist · %n videos</source>
        <translation>
            <numerusform>再生リスト · %n 本</numerusform>
        </translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>画像なし</translation>
    </message>
    <message>
        <source>%1 long</source>
        <translation>長さ %1</translation>
    </message>
    <message>
        <source>no preview frames for this one</source>
        <translation>この動画にはプレビュー画像がありません</translation>
    </message>
    <message>
        <source>not available for this video</source>
        <translation>この動画では使えません</translation>
    </message>
    <message>
        <source>FLAC and WAV keep every bit, so there is no bitrate to choose</source>
        <translation>FLAC と WAV は全データを保持するため、選ぶビットレートはありません</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadQueue</name>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>The download queue could not be read; it starts empty.</source>
        <translation>ダウンロードキューを読み取れなかったため、空の状態で始めます。</translation>
    </message>
    <message>
        <source>The download queue could not be read and was set aside as %1; it starts empty.</source>
        <translation>ダウンロードキューを読み取れなかったため %1 として退避し、空の状態で始めます。</translation>
    </message>
    <message>
        <source>1 saved download could not be read.</source>
        <translation>保存済みのダウンロード 1 件を読み取れませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%n saved downloads could not be read.</source>
        <translation>
            <numerusform>保存済みのダウンロード %n 件を読み取れませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>1 saved download could not be read; the queue file was kept as %1.</source>
        <translation>保存済みのダウンロード 1 件を読み取れませんでした。キューのファイルは %1 として残してあります。</translation>
    </message>
    <message numerus="yes">
        <source>%n saved downloads could not be read; the queue file was kept as %1.</source>
        <translation>
            <numerusform>保存済みのダウンロード %n 件を読み取れませんでした。キューのファイルは %1 として残してあります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>開始しています...</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadsPanel</name>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード一覧</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>stopping</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>paused at %1</source>
        <translation>%1 で一時停止中</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>フォルダーで表示</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>一覧から削除</translation>
    </message>
    <message>
        <source>%1 at a time</source>
        <translation>同時に %1 件</translation>
    </message>
    <message>
        <source>Resume at start: on</source>
        <translation>起動時に再開: オン</translation>
    </message>
    <message>
        <source>Resume at start: off</source>
        <translation>起動時に再開: オフ</translation>
    </message>
    <message>
        <source>Nothing here yet. Downloads you start appear in this list.</source>
        <translation>まだ何もありません。開始したダウンロードがここに表示されます。</translation>
    </message>
</context>
<context>
    <name>vorn::EngineFind</name>
    <message>
        <source>yt-dlp: not found</source>
        <translation>yt-dlp: 見つかりません</translation>
    </message>
    <message>
        <source>yt-dlp %1 (kept up to date by %2)</source>
        <translation>yt-dlp %1（%2 が自動更新）</translation>
    </message>
    <message>
        <source>yt-dlp %1 (beside the program)</source>
        <translation>yt-dlp %1（プログラムと同じフォルダー）</translation>
    </message>
    <message>
        <source>yt-dlp %1 (system package)</source>
        <translation>yt-dlp %1（システムのパッケージ）</translation>
    </message>
    <message>
        <source>yt-dlp %1 (found on PATH)</source>
        <translation>yt-dlp %1（PATH 上）</translation>
    </message>
    <message>
        <source>JavaScript runtime: none (some YouTube videos may not load)</source>
        <translation>JavaScript ランタイム: なし（一部の YouTube 動画を読み込めない場合があります）</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1 (kept up to date)</source>
        <translation>JavaScript ランタイム: %1（自動更新）</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1</source>
        <translation>JavaScript ランタイム: %1</translation>
    </message>
</context>
<context>
    <name>vorn::EngineKeeper</name>
    <message>
        <source>yt-dlp is being updated already.</source>
        <translation>yt-dlp はすでに更新中です。</translation>
    </message>
    <message>
        <source>yt-dlp will be updated when the download has finished.</source>
        <translation>yt-dlp はダウンロードが終わってから更新されます。</translation>
    </message>
    <message>
        <source>Updating yt-dlp...</source>
        <translation>yt-dlp を更新しています...</translation>
    </message>
</context>
<context>
    <name>vorn::EngineUpdate</name>
    <message>
        <source>%1 updated to %2</source>
        <translation>%1 を %2 に更新しました</translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <translation>%1 は最新です</translation>
    </message>
    <message>
        <source>%1 is up to date (%2)</source>
        <translation>%1 は最新です（%2）</translation>
    </message>
    <message>
        <source>%1 was not updated: %2</source>
        <translation>%1 を更新できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>vorn::EntryPicker</name>
    <message>
        <source>Videos in the playlist</source>
        <translation>再生リストの動画</translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <translation>%2 件中 %1 件を選択</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>None</source>
        <translation>選択解除</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>利用不可</translation>
    </message>
    <message>
        <source>Untitled video</source>
        <translation>無題の動画</translation>
    </message>
    <message>
        <source>unavailable: private or removed by the site</source>
        <translation>利用不可: 非公開またはサイトにより削除済み</translation>
    </message>
</context>
<context>
    <name>vorn::Estimate</name>
    <message>
        <source>audio only</source>
        <translation>音声のみ</translation>
    </message>
    <message>
        <source>Download size: roughly %1 MB     (%2, %3 section)</source>
        <translation>ダウンロードサイズ: 約 %1 MB     （%2、%3 の区間）</translation>
    </message>
    <message>
        <source>Download size: ~%1 MB     (%2, whole video)</source>
        <translation>ダウンロードサイズ: 約 %1 MB     （%2、動画全体）</translation>
    </message>
    <message>
        <source>Estimated size: unavailable</source>
        <translation>推定サイズ: 不明</translation>
    </message>
    <message>
        <source>Estimated size: load a video first</source>
        <translation>推定サイズ: 先に動画を読み込んでください</translation>
    </message>
    <message>
        <source>Download size: ~%1 MB     (%2, %3 without SponsorBlock segments)</source>
        <translation>ダウンロードサイズ: 約 %1 MB     （%2、SponsorBlock の区間を除いて %3）</translation>
    </message>
</context>
<context>
    <name>vorn::Failures</name>
    <message>
        <source>The browser keeps its cookies locked while it runs - close the browser and try again.</source>
        <translation>ブラウザーは起動中 Cookie をロックしています。ブラウザーを閉じてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The browser&apos;s cookies are locked with a key this program can&apos;t reach - use Firefox or a cookies file instead.</source>
        <translation>ブラウザーの Cookie は、このプログラムが使えない鍵で暗号化されています。代わりに Firefox か Cookie ファイルを使ってください。</translation>
    </message>
    <message>
        <source>That browser profile isn&apos;t there any more - choose another in Options.</source>
        <translation>そのブラウザーのプロファイルが見つかりません。「オプション」で別のものを選んでください。</translation>
    </message>
    <message>
        <source>The cookies file can&apos;t be read as one - export it again or choose another in Options.</source>
        <translation>Cookie ファイルとして読み取れません。もう一度エクスポートするか、「オプション」で別のファイルを選んでください。</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot, which a signed-in browser shows.</source>
        <translation>サイトがボットでないことの確認を求めています。ログイン済みのブラウザーなら確認できます。</translation>
    </message>
    <message>
        <source>That video is age-restricted, so it needs a signed-in browser.</source>
        <translation>この動画は年齢制限があるため、ログイン済みのブラウザーが必要です。</translation>
    </message>
    <message>
        <source>That video is for the channel&apos;s members, so it needs their signed-in browser.</source>
        <translation>この動画はチャンネルのメンバー限定のため、メンバーとしてログインしたブラウザーが必要です。</translation>
    </message>
    <message>
        <source>That video is private, so only an account allowed to see it can load it.</source>
        <translation>この動画は非公開のため、視聴を許可されたアカウントでしか読み込めません。</translation>
    </message>
    <message>
        <source>That video is blocked in this country.</source>
        <translation>この動画はこの国ではブロックされています。</translation>
    </message>
    <message>
        <source>That quality isn&apos;t offered for this video.</source>
        <translation>この動画ではその画質は提供されていません。</translation>
    </message>
    <message>
        <source>Couldn&apos;t find a video there - this engine version doesn&apos;t support that site.</source>
        <translation>動画が見つかりませんでした。このバージョンのエンジンはそのサイトに対応していません。</translation>
    </message>
    <message>
        <source>That video needs a sign-in, so it can&apos;t be read without a signed-in browser.</source>
        <translation>この動画はログインが必要なため、ログイン済みのブラウザーがないと読み込めません。</translation>
    </message>
    <message>
        <source>That video isn&apos;t available any more.</source>
        <translation>この動画はもう利用できません。</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the site. Check your internet connection and try again.</source>
        <translation>サイトに接続できませんでした。インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t load that link: %1</source>
        <translation>そのリンクを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like a link. Paste a full web address.</source>
        <translation>リンクではないようです。完全な Web アドレスを貼り付けてください。</translation>
    </message>
</context>
<context>
    <name>vorn::GeneralSection</name>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Sites that want a signed-in user read the cookies of the browser you pick, where the browser keeps them.</source>
        <translation>ログインが必要なサイトでは、選んだブラウザーの Cookie をブラウザーの保存場所から読み取ります。</translation>
    </message>
    <message>
        <source>Sign in with</source>
        <translation>ログイン方法</translation>
    </message>
    <message>
        <source>When the window comes to the front with a new link on the clipboard, the status line offers to load it.</source>
        <translation>クリップボードに新しいリンクがある状態でウィンドウが前面に来ると、ステータス行で読み込みを提案します。</translation>
    </message>
    <message>
        <source>Offer a link I copy</source>
        <translation>コピーしたリンクを提案</translation>
    </message>
</context>
<context>
    <name>vorn::InFileSection</name>
    <message>
        <source>Chapters, tags and cover art</source>
        <translation>チャプター・タグ・カバー画像</translation>
    </message>
    <message>
        <source>The site&apos;s chapters, the title, uploader, date and description, and the thumbnail as the cover.</source>
        <translation>サイトのチャプター、タイトル、投稿者、日付、説明、そしてカバーとしてのサムネイルです。</translation>
    </message>
    <message>
        <source>Add them to audio files</source>
        <translation>音声ファイルに追加</translation>
    </message>
    <message>
        <source>Add them to video files</source>
        <translation>動画ファイルに追加</translation>
    </message>
    <message>
        <source>One file per chapter, named with its number and title, in a folder named after the video.</source>
        <translation>チャプターごとに番号とタイトルを付けたファイルを、動画名のフォルダーに保存します。</translation>
    </message>
    <message>
        <source>Split by chapters</source>
        <translation>チャプターごとに分割</translation>
    </message>
</context>
<context>
    <name>vorn::InfoPanel</name>
    <message>
        <source>Paste a link, preview it, trim it to the part you want, and download it at the quality and codec you pick.</source>
        <translation>リンクを貼り付けてプレビューし、必要な部分だけを切り出して、選んだ画質とコーデックでダウンロードできます。</translation>
    </message>
    <message>
        <source>This is not a downloader for any URL.</source>
        <translation>どんな URL でもダウンロードできるわけではありません。</translation>
    </message>
    <message>
        <source>Links are read through yt-dlp, which supports around 1800 media sites: YouTube, Vimeo, Twitch, Reddit, TikTok, SoundCloud and many more.</source>
        <translation>リンクは yt-dlp で読み取ります。yt-dlp は YouTube、Vimeo、Twitch、Reddit、TikTok、SoundCloud など約 1800 のメディアサイトに対応しています。</translation>
    </message>
    <message>
        <source>A direct link to a file, like a .zip or a PDF, is not something it can take. If a link is not one it can read, it says so instead of trying anyway.</source>
        <translation>.zip や PDF などのファイルへの直接リンクは扱えません。読み取れないリンクの場合は、無理に試さずにそう伝えます。</translation>
    </message>
    <message>
        <source>Notify when a download ends</source>
        <translation>ダウンロード終了時に通知</translation>
    </message>
    <message>
        <source>Update automatically</source>
        <translation>自動で更新</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>今すぐ更新</translation>
    </message>
</context>
<context>
    <name>vorn::Job</name>
    <message>
        <source>Failed: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <source>Downloading... %1</source>
        <translation>ダウンロード中... %1</translation>
    </message>
    <message>
        <source>Merging / converting...</source>
        <translation>結合 / 変換中...</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Done - %1 cut %2-%3, cut exactly, re-encoded only at the ends</source>
        <translation>完了 - %1、%2～%3 を正確に切り出し（両端のみ再エンコード）</translation>
    </message>
    <message>
        <source>Done - %1 cut %2-%3, re-encoded for an exact cut</source>
        <translation>完了 - %1、%2～%3 を切り出し（正確に切るため再エンコード）</translation>
    </message>
    <message>
        <source>Done - audio saved to %1</source>
        <translation>完了 - 音声を %1 に保存しました</translation>
    </message>
    <message>
        <source>%1p was the highest available for this codec</source>
        <translation>このコーデックでは %1p が最高でした</translation>
    </message>
    <message>
        <source>Done - %1   video: %2   audio: %3</source>
        <translation>完了 - %1   映像: %2   音声: %3</translation>
    </message>
    <message>
        <source>no folder to save into</source>
        <translation>保存先のフォルダーがありません</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>同じ名前のファイルが既にあります</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>フォルダー %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>開始しています...</translation>
    </message>
    <message>
        <source>That quality isn&apos;t offered for this video - trying %1p instead.</source>
        <translation>この動画ではその画質は提供されていません。代わりに %1p を試します。</translation>
    </message>
    <message>
        <source>yt-dlp finished without reporting a saved file</source>
        <translation>yt-dlp は保存したファイルを報告せずに終了しました</translation>
    </message>
    <message>
        <source>the saved file is missing: %1</source>
        <translation>保存したファイルが見つかりません: %1</translation>
    </message>
    <message>
        <source>Cutting...</source>
        <translation>切り出し中...</translation>
    </message>
    <message>
        <source>the file was saved outside the chosen folder: %1</source>
        <translation>ファイルが選んだフォルダーの外に保存されました: %1</translation>
    </message>
    <message>
        <source>SponsorBlock could not be reached: no segments were marked or removed</source>
        <translation>SponsorBlock に接続できませんでした: 区間の印付けも削除もしていません</translation>
    </message>
</context>
<context>
    <name>vorn::JobText</name>
    <message>
        <source>audio %1</source>
        <translation>音声 %1</translation>
    </message>
    <message>
        <source>cut %1-%2</source>
        <translation>%1～%2 を切り出し</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>残り %1</translation>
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
        <translation>待機中</translation>
    </message>
    <message>
        <source>running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>キャンセル済み</translation>
    </message>
</context>
<context>
    <name>vorn::LanguageSection</name>
    <message>
        <source>System language</source>
        <translation>システムの言語</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>The program speaks the language you pick from its next start.</source>
        <translation>選んだ言語は次回の起動から使われます。</translation>
    </message>
</context>
<context>
    <name>vorn::Links</name>
    <message>
        <source>&quot;%1&quot; is not a link the program can load.</source>
        <translation>「%1」は読み込めるリンクではありません。</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 を読み取れませんでした。</translation>
    </message>
    <message>
        <source>%1 is too large to be a file of links.</source>
        <translation>%1 はリンクのファイルにしては大きすぎます。</translation>
    </message>
    <message>
        <source>%1 is not a link or a file of links.</source>
        <translation>%1 はリンクでもリンクのファイルでもありません。</translation>
    </message>
    <message>
        <source>There is no link in %1.</source>
        <translation>%1 にリンクがありません。</translation>
    </message>
    <message>
        <source>There is no link in what was dropped.</source>
        <translation>ドロップされたものにリンクがありません。</translation>
    </message>
</context>
<context>
    <name>vorn::MainWindow</name>
    <message>
        <source>Loads and downloads no longer sign in.</source>
        <translation>今後、読み込みとダウンロードではログインしません。</translation>
    </message>
    <message>
        <source>Loads and downloads sign in with %1 from now on.</source>
        <translation>今後、読み込みとダウンロードでは %1 でログインします。</translation>
    </message>
    <message>
        <source>Choose a cookies file</source>
        <translation>Cookie ファイルを選択</translation>
    </message>
    <message>
        <source>Cookies files (*.txt);;All files (*)</source>
        <translation>Cookie ファイル (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source> Update the engine</source>
        <translation> エンジンを更新</translation>
    </message>
    <message>
        <source>Load the copied link</source>
        <translation>コピーしたリンクを読み込む</translation>
    </message>
    <message>
        <source>There is no link to drop here</source>
        <translation>ここにドロップできるリンクがありません</translation>
    </message>
    <message>
        <source>Drop to load the link</source>
        <translation>ドロップしてリンクを読み込む</translation>
    </message>
    <message>
        <source>Loaded. This video is in a playlist - click to load the whole list</source>
        <translation>読み込みました。この動画は再生リストに含まれています。クリックするとリスト全体を読み込みます</translation>
    </message>
    <message>
        <source>The program is already open in another window; downloads started here are not kept for next time.</source>
        <translation>プログラムは別のウィンドウですでに開いています。ここで開始したダウンロードは次回に引き継がれません。</translation>
    </message>
    <message>
        <source>Version %1 is available - click to download</source>
        <translation>バージョン %1 を利用できます。クリックしてダウンロードします</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード一覧</translation>
    </message>
    <message numerus="yes">
        <source>Downloads, %n under way</source>
        <translation>
            <numerusform>ダウンロード一覧、%n 件実行中</numerusform>
        </translation>
    </message>
    <message>
        <source>No URL</source>
        <translation>URL がありません</translation>
    </message>
    <message>
        <source>Paste a link first.</source>
        <translation>先にリンクを貼り付けてください。</translation>
    </message>
    <message numerus="yes">
        <source>Drop to queue %n links</source>
        <translation>
            <numerusform>ドロップして %n 件のリンクをキューに追加</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy works: a test page came through it.</source>
        <translation>プロキシは動作しています。テストページを取得できました。</translation>
    </message>
    <message>
        <source>Nothing came through the proxy: %1</source>
        <translation>プロキシ経由で何も取得できませんでした: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the language, so the program starts in the one it speaks now.</source>
        <translation>言語を保存できなかったため、次回も現在の言語で起動します。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the options, so the change holds only until the program closes.</source>
        <translation>オプションを保存できなかったため、この変更はプログラムを閉じるまでしか有効になりません。</translation>
    </message>
</context>
<context>
    <name>vorn::NameSection</name>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Uploader</source>
        <translation>投稿者</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Playlist index</source>
        <translation>再生リスト内の番号</translation>
    </message>
    <message>
        <source>Playlist title</source>
        <translation>再生リスト名</translation>
    </message>
    <message>
        <source>{%1} isn&apos;t a field; the fields are %2.</source>
        <translation>{%1} という項目はありません。使える項目は %2 です。</translation>
    </message>
    <message>
        <source>Each { needs its }, around one of the fields.</source>
        <translation>{ には対応する } が必要で、その間に項目を 1 つ入れます。</translation>
    </message>
    <message>
        <source>A name can&apos;t start at another folder: files always go into the folder you chose.</source>
        <translation>名前を別のフォルダーから始めることはできません。ファイルは常に選んだフォルダーに保存されます。</translation>
    </message>
    <message>
        <source>A name can&apos;t hold a folder of dots, which would lead out of the folder you chose.</source>
        <translation>名前にドットだけのフォルダーは使えません。選んだフォルダーの外に出てしまうためです。</translation>
    </message>
    <message>
        <source>A / needs a folder name on both sides.</source>
        <translation>/ の両側にはフォルダー名が必要です。</translation>
    </message>
    <message>
        <source>A name needs {title} or {id}, so that each video gets a file of its own.</source>
        <translation>動画ごとに別のファイルになるよう、名前には {title} か {id} が必要です。</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Fields in braces take the video&apos;s own values; a / makes a folder inside the chosen one.</source>
        <translation>{ } 内の項目は動画ごとの値になり、/ を入れると選んだフォルダー内にフォルダーを作ります。</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Put in %1</source>
        <translation>%1 を挿入</translation>
    </message>
    <message>
        <source>Load a video to see the name it would get.</source>
        <translation>動画を読み込むと、付く名前を確認できます。</translation>
    </message>
    <message>
        <source>The loaded video would be saved as %1</source>
        <translation>読み込んだ動画は %1 として保存されます</translation>
    </message>
</context>
<context>
    <name>vorn::NativeHost</name>
    <message>
        <source>The message was cut off.</source>
        <translation>メッセージが途中で切れています。</translation>
    </message>
    <message>
        <source>The message is larger than a link can be.</source>
        <translation>メッセージがリンクとしては大きすぎます。</translation>
    </message>
    <message>
        <source>The message is not a JSON object.</source>
        <translation>メッセージが JSON オブジェクトではありません。</translation>
    </message>
    <message>
        <source>The message holds no link the program can load.</source>
        <translation>メッセージに読み込めるリンクがありません。</translation>
    </message>
    <message>
        <source>The program could not be started.</source>
        <translation>プログラムを起動できませんでした。</translation>
    </message>
</context>
<context>
    <name>vorn::NetworkSection</name>
    <message>
        <source>%1 (measured best)</source>
        <translation>%1（実測で最適）</translation>
    </message>
    <message>
        <source>A proxy address is a host and a port, as in socks5://127.0.0.1:1080.</source>
        <translation>プロキシのアドレスは socks5://127.0.0.1:1080 のようにホストとポートで指定します。</translation>
    </message>
    <message>
        <source>The proxy&apos;s port is a number from 1 to 65535.</source>
        <translation>プロキシのポートは 1～65535 の数値です。</translation>
    </message>
    <message>
        <source>A proxy that needs a user name and password can&apos;t be used yet: it would be kept in the clear.</source>
        <translation>ユーザー名とパスワードが必要なプロキシはまだ使えません。平文で保存されてしまうためです。</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>For each download, in MB/s unless you write KB/s; empty for none.</source>
        <translation>ダウンロードごとの上限です。KB/s と書かない限り MB/s で、空欄なら制限なしです。</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>制限なし</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>速度制限</translation>
    </message>
    <message>
        <source>Write a speed from 10 KB/s to 10 GB/s, as in 2 MB/s or 500 KB/s.</source>
        <translation>2 MB/s や 500 KB/s のように、10 KB/s～10 GB/s の速度を入力してください。</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>プロキシ</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Test the proxy</source>
        <translation>プロキシをテスト</translation>
    </message>
    <message>
        <source>Write a proxy&apos;s address to test it.</source>
        <translation>テストするプロキシのアドレスを入力してください。</translation>
    </message>
    <message>
        <source>For videos a site serves in many small pieces: several at once hide the wait before each.</source>
        <translation>細かく分割して配信される動画向けです。複数を同時に取得すると、それぞれの待ち時間が目立たなくなります。</translation>
    </message>
    <message>
        <source>Fragments at once</source>
        <translation>同時取得する断片数</translation>
    </message>
    <message>
        <source>Trying the proxy...</source>
        <translation>プロキシを試しています...</translation>
    </message>
    <message>
        <source>A proxy address starts with http:// or socks5://.</source>
        <translation>プロキシのアドレスは http:// または socks5:// で始まります。</translation>
    </message>
    <message>
        <source>Add the proxy&apos;s port after a colon, as in socks5://127.0.0.1:1080.</source>
        <translation>socks5://127.0.0.1:1080 のように、コロンの後にプロキシのポートを付けてください。</translation>
    </message>
    <message>
        <source>The media engine can&apos;t reach a proxy over https://, so give the proxy&apos;s http:// or socks5:// address.</source>
        <translation>エンジンは https:// でプロキシに接続できないため、プロキシの http:// または socks5:// のアドレスを入力してください。</translation>
    </message>
    <message>
        <source>http or socks5 with a host and a port; empty to connect directly.</source>
        <translation>http または socks5 にホストとポートを付けて指定します。空欄なら直接接続します。</translation>
    </message>
</context>
<context>
    <name>vorn::OptionsPanel</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
</context>
<context>
    <name>vorn::OutputOptions</name>
    <message>
        <source>named %1</source>
        <translation>名前 %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>最大 %1</translation>
    </message>
    <message>
        <source>through a proxy</source>
        <translation>プロキシ経由</translation>
    </message>
    <message>
        <source>1 fragment at once</source>
        <translation>断片を 1 個ずつ取得</translation>
    </message>
    <message numerus="yes">
        <source>%n fragments at once</source>
        <translation>
            <numerusform>断片を %n 個同時に取得</numerusform>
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
        <translation>音声コーデックのまま</translation>
    </message>
    <message>
        <source>M4A</source>
        <translation>M4A</translation>
    </message>
    <message>
        <source>FLAC (lossless)</source>
        <translation>FLAC（可逆）</translation>
    </message>
    <message>
        <source>WAV (lossless)</source>
        <translation>WAV（可逆）</translation>
    </message>
    <message>
        <source>OGG Vorbis</source>
        <translation>OGG Vorbis</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>MP4 plays everywhere and MKV holds any codec; WebM holds only VP9 or AV1 video with Opus audio, so the form&apos;s codecs must be those.</source>
        <translation>MP4 はどこでも再生でき、MKV はどのコーデックも格納できます。WebM は VP9 か AV1 の映像と Opus の音声しか格納できないため、フォームのコーデックもそれに合わせる必要があります。</translation>
    </message>
    <message>
        <source>Video container</source>
        <translation>動画のコンテナ</translation>
    </message>
    <message>
        <source>For audio downloads. FLAC and WAV keep every bit, so the form&apos;s audio quality has nothing to choose for them.</source>
        <translation>音声のダウンロード用です。FLAC と WAV は全データを保持するため、フォームの音質で選ぶものはありません。</translation>
    </message>
    <message>
        <source>Audio format</source>
        <translation>音声の形式</translation>
    </message>
</context>
<context>
    <name>vorn::Playlist</name>
    <message>
        <source>1 video</source>
        <translation>動画 1 本</translation>
    </message>
    <message>
        <source>No videos picked</source>
        <translation>動画が選択されていません</translation>
    </message>
    <message>
        <source>%1 known for %2</source>
        <translation>%2 本分の長さ %1</translation>
    </message>
</context>
<context>
    <name>vorn::QuitQuestion</name>
    <message>
        <source>1 download is still running. Stop it and quit?</source>
        <translation>1 件のダウンロードが実行中です。停止して終了しますか？</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads are still running. Stop them and quit?</source>
        <translation>
            <numerusform>%n 件のダウンロードが実行中です。停止して終了しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Stop and quit</source>
        <translation>停止して終了</translation>
    </message>
    <message>
        <source>Keep downloading</source>
        <translation>ダウンロードを続ける</translation>
    </message>
</context>
<context>
    <name>vorn::RangeSlider</name>
    <message>
        <source>Start</source>
        <translation>開始位置</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了位置</translation>
    </message>
</context>
<context>
    <name>vorn::Runner</name>
    <message>
        <source>yt-dlp is not installed. Put yt-dlp.exe beside this program, or install it with &quot;pip install yt-dlp&quot;.</source>
        <translation>yt-dlp がインストールされていません。yt-dlp.exe をこのプログラムと同じフォルダーに置くか、「pip install yt-dlp」でインストールしてください。</translation>
    </message>
    <message>
        <source>yt-dlp is not installed. Install it with your package manager (for example &quot;apt install yt-dlp&quot;).</source>
        <translation>yt-dlp がインストールされていません。パッケージマネージャーでインストールしてください（例:「apt install yt-dlp」）。</translation>
    </message>
</context>
<context>
    <name>vorn::Screen</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
</context>
<context>
    <name>vorn::Session</name>
    <message>
        <source>Queued 1 link</source>
        <translation>1 件のリンクをキューに追加しました</translation>
    </message>
    <message>
        <source>That playlist is empty - there is nothing in it to download.</source>
        <translation>その再生リストは空です。ダウンロードするものがありません。</translation>
    </message>
    <message>
        <source>Loading the playlist...</source>
        <translation>再生リストを読み込んでいます...</translation>
    </message>
    <message>
        <source>Loading video info...</source>
        <translation>動画の情報を読み込んでいます...</translation>
    </message>
    <message>
        <source>Loaded. Drag the handles to trim, then Download.</source>
        <translation>読み込みました。ハンドルをドラッグして切り出し、「ダウンロード」を押してください。</translation>
    </message>
    <message>
        <source>Loaded, but every video in this playlist is private or gone.</source>
        <translation>読み込みましたが、この再生リストの動画はすべて非公開か削除済みです。</translation>
    </message>
    <message>
        <source>Loaded. Pick the videos, then Download.</source>
        <translation>読み込みました。動画を選んで「ダウンロード」を押してください。</translation>
    </message>
    <message>
        <source>Queued - it starts when a running download ends</source>
        <translation>キューに追加しました。実行中のダウンロードが終わると開始します</translation>
    </message>
    <message numerus="yes">
        <source>Queued %n links</source>
        <translation>
            <numerusform>%n 件のリンクをキューに追加しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick at least one video first.</source>
        <translation>先に動画を 1 本以上選んでください。</translation>
    </message>
    <message>
        <source>Queued %1 into the folder &quot;%2&quot;</source>
        <translation>%1 をキューに追加しました（保存先フォルダー「%2」）</translation>
    </message>
    <message>
        <source>1 video</source>
        <translation>動画 1 本</translation>
    </message>
    <message numerus="yes">
        <source>%n videos</source>
        <translation>
            <numerusform>動画 %n 本</numerusform>
        </translation>
    </message>
    <message>
        <source>WebM holds only VP9 or AV1 video: pick one of them as the video codec, or MP4 or MKV in Options.</source>
        <translation>WebM は VP9 か AV1 の映像しか格納できません。映像コーデックでどちらかを選ぶか、「オプション」で MP4 か MKV を選んでください。</translation>
    </message>
    <message>
        <source>WebM holds only Opus audio: pick Opus as the audio codec, or MP4 or MKV in Options.</source>
        <translation>WebM は Opus の音声しか格納できません。音声コーデックで Opus を選ぶか、「オプション」で MP4 か MKV を選んでください。</translation>
    </message>
</context>
<context>
    <name>vorn::Settings</name>
    <message>
        <source>Your settings could not be read; defaults are in use.</source>
        <translation>設定を読み取れなかったため、既定値を使っています。</translation>
    </message>
    <message>
        <source>Your settings could not be read and were set aside as %1; defaults are in use.</source>
        <translation>設定を読み取れなかったため %1 として退避し、既定値を使っています。</translation>
    </message>
</context>
<context>
    <name>vorn::SignIn</name>
    <message>
        <source>Cookies file: %1</source>
        <translation>Cookie ファイル: %1</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1（見つかりません）</translation>
    </message>
    <message>
        <source>the cookies file</source>
        <translation>Cookie ファイル</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Try again signed in with %1</source>
        <translation>%1 でログインして再試行</translation>
    </message>
    <message>
        <source>Try again with a cookies file</source>
        <translation>Cookie ファイルで再試行</translation>
    </message>
    <message>
        <source>Downloaded with the cookies file - click to keep signing in with it</source>
        <translation>Cookie ファイルでダウンロードしました。クリックすると今後もこれでログインします</translation>
    </message>
    <message>
        <source>Loaded with the cookies file - click to keep signing in with it</source>
        <translation>Cookie ファイルで読み込みました。クリックすると今後もこれでログインします</translation>
    </message>
    <message>
        <source>Downloaded signed in with %1 - click to keep signing in with it</source>
        <translation>%1 でログインしてダウンロードしました。クリックすると今後もこれでログインします</translation>
    </message>
    <message>
        <source>Loaded signed in with %1 - click to keep signing in with it</source>
        <translation>%1 でログインして読み込みました。クリックすると今後もこれでログインします</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>A cookies file...</source>
        <translation>Cookie ファイル...</translation>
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
        <translation>YouTube 動画のうち、視聴者がスポンサーや告知などとして登録した部分です。</translation>
    </message>
    <message>
        <source>SponsorBlock segments</source>
        <translation>SponsorBlock の区間</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>SponsorBlock server</source>
        <translation>SponsorBlock サーバー</translation>
    </message>
    <message>
        <source>Sponsor</source>
        <translation>スポンサー</translation>
    </message>
    <message>
        <source>Self-promotion</source>
        <translation>自己宣伝</translation>
    </message>
    <message>
        <source>Interaction reminder</source>
        <translation>操作の呼びかけ</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>イントロ</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>エンディング</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Off-topic music</source>
        <translation>無関係な音楽</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>つなぎ</translation>
    </message>
</context>
<context>
    <name>vorn::StatusRow</name>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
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
        <translation>なし</translation>
    </message>
    <message>
        <source>All the site&apos;s own</source>
        <translation>サイトの字幕すべて</translation>
    </message>
    <message>
        <source>not offered for this video</source>
        <translation>この動画にはありません</translation>
    </message>
    <message>
        <source>Subtitle language</source>
        <translation>字幕の言語</translation>
    </message>
    <message>
        <source>Subtitles go</source>
        <translation>字幕の保存先</translation>
    </message>
    <message>
        <source>The languages of the loaded video, the site&apos;s own first.</source>
        <translation>読み込んだ動画の言語です。サイトの字幕が先に並びます。</translation>
    </message>
    <message>
        <source>Load a video to pick one of its languages.</source>
        <translation>動画を読み込むと言語を選べます。</translation>
    </message>
    <message>
        <source>Where they go</source>
        <translation>保存方法</translation>
    </message>
</context>
<context>
    <name>vorn::TitleButton</name>
    <message>
        <source>About this program</source>
        <translation>このプログラムについて</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード一覧</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>フォルダーで表示</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>ダークテーマに切り替え</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>ライトテーマに切り替え</translation>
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
        <translation>元のサイズに戻す</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
</TS>
